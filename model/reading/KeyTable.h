#pragma once
#include "model/reading/CfxSyntax.h"
#include <array>
#include <optional>

// The keys of a section as a table of patterns, each with the key it stands for, so that a line's
// key is told by a walk over split patterns (most ruled out by their length) and one switch.
template <typename Key> struct KeyRule {
    KeyPattern pattern;
    Key key;
};

template <typename Key> constexpr KeyRule<Key> Rule(std::string_view pattern, Key key)
{
    return KeyRule<Key>{KeyPattern(pattern), key};
}

template <typename Key, std::size_t Count>
std::optional<Key> FindKey(const NumberedKey &key, const std::array<KeyRule<Key>, Count> &rules)
{
    for (const KeyRule<Key> &rule : rules) {
        if (key.Is(rule.pattern))
            return rule.key;
    }
    return std::nullopt;
}
