#pragma once
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

// Writes on a window the states that a window manager keeps there (X11): its ICCCM state and its
// EWMH states. Qt reads them back whenever it is told that one changed, so a test can deliver what
// the window manager did in an order of its choosing.
class WindowManagerStates
{
public:
    explicit WindowManagerStates(const QWidget &window)
        : connection_(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
          window_(window.windowHandle()->winId())
    {
    }

    // Minimised.
    void Iconic()
    {
        const xcb_atom_t hidden = Atom("_NET_WM_STATE_HIDDEN");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM,
                            32, 1, &hidden);
        SetIcccmState(IconicState);
    }

    // Let go of, as the window manager does with a window hidden: the EWMH states go too.
    void Withdrawn()
    {
        xcb_delete_property(connection_, window_, Atom("_NET_WM_STATE"));
        SetIcccmState(WithdrawnState);
    }

private:
    static constexpr quint32 WithdrawnState = 0;
    static constexpr quint32 IconicState = 3;

    xcb_atom_t Atom(const QByteArray &name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, name.size(), name.constData()), nullptr);
        EXPECT_NE(reply, nullptr) << name.constData();
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    void SetIcccmState(quint32 state)
    {
        const xcb_atom_t type = Atom("WM_STATE");
        const quint32 value[] = {state, XCB_WINDOW_NONE}; // no icon window
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, type, type, 32, 2, value);
        xcb_flush(connection_);
    }

    xcb_connection_t *connection_;
    xcb_window_t window_;
};
