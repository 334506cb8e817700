#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string_view>

// The line syntax of templates and documents: comment lines (";" first), section headers ("["
// first) and key lines key=value. Blanks are spaces only.

enum class CfxLineKind { Comment, Header, Key };
CfxLineKind KindOfLine(QStringView line);

// A section header after the section-number rule: [FIELD_3_COLUMNS] gives FIELD_#_COLUMNS and 3.
struct SectionHeader {
    QString name;
    bool numbered = false;
    std::int32_t number = 0;
};
// Throws LineRefused for a header of one character and OverflowError for a number beyond 32 bits.
SectionHeader ParseSectionHeader(QStringView line);

// A key line split at its first "=": the key as it stands and the value trimmed and cut before
// its first ";", both views into the line. False for a line without "=" or starting with it.
struct KeyLine {
    QStringView key;
    QStringView value;
};
bool SplitKeyLine(QStringView line, KeyLine &keyLine);

// The number in a key, taken out and replaced by "#":
//   Middle: between the first two "_" (COL_2_WIDTH gives COL_#_WIDTH and 2).
//   End: everything after the first "_" (ROW_3 gives ROW_# and 3).
//   Mixed: middle with two "_", end with one.
enum class KeyNumberForm { None, Middle, End, Mixed };

// A key pattern such as COL_#_WIDTH, split at its "#" once, for patterns that every line is
// compared with.
struct KeyPattern {
    explicit constexpr KeyPattern(std::string_view pattern)
        : whole(pattern.data(), static_cast<qsizetype>(pattern.size())),
          hasNumber(pattern.find('#') != std::string_view::npos),
          head(pattern.data(), hasNumber ? static_cast<qsizetype>(pattern.find('#')) : 0),
          tail(hasNumber ? pattern.data() + pattern.find('#') + 1 : pattern.data(),
               hasNumber ? static_cast<qsizetype>(pattern.size() - pattern.find('#') - 1) : 0)
    {
    }
    QLatin1String whole;
    bool hasNumber; // else head and tail are empty
    QLatin1String head;
    QLatin1String tail;
};

struct NumberedKey {
    QStringView head;   // up to and including the first "_"; the whole key when it has no number
    QStringView number; // empty when the key has no number in its form
    QStringView tail;   // from the second "_" on (middle form)
    bool hasNumber = false;

    // True when the key, "#" in place of its number, equals the pattern apart from letter case.
    bool Is(const KeyPattern &pattern) const;
    bool Is(QLatin1String pattern) const
    {
        return Is(KeyPattern(std::string_view(pattern.data(), static_cast<std::size_t>(pattern.size()))));
    }
    // The key with "#" in place of its number.
    QString Text() const;
};
// The views point into key.
NumberedKey TakeKeyNumber(QStringView key, KeyNumberForm form);
