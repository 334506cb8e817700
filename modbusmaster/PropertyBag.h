#pragma once
#include <QString>
#include <QVariant>

// The host form's store of a control's persisted properties. The host implements it and hands it
// to the control when the form loads (ReadProperties) and when it is saved (WriteProperties).
class PropertyBag
{
public:
    virtual ~PropertyBag() = default;
    // The stored value, or defaultValue when the property was never written.
    virtual QVariant ReadProperty(const QString &name, const QVariant &defaultValue) const = 0;
    // Stores the value; a bag may leave out a value equal to its default.
    virtual void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue) = 0;
};
