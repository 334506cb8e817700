#include "model/records/PooledText.h"
#include <QHash>
#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace
{

// 128 KiB: room for the distinct short texts of many documents, little beside a document's cells.
constexpr qsizetype PoolCharacters = 64 * 1024;

struct ViewHash {
    std::size_t operator()(QStringView text) const { return qHash(text); }
};

class Pool
{
public:
    // The pooled text, or a null text when the pool is full.
    QString Find(QStringView text)
    {
        const std::lock_guard lock(mutex);
        auto found = texts.find(text);
        if (found == texts.end()) {
            if (used + text.size() + 1 > PoolCharacters)
                return QString();
            // Each text ends with a '\0', as a QString's characters do.
            char16_t *copy = characters.get() + used;
            *std::copy(text.utf16(), text.utf16() + text.size(), copy) = u'\0';
            used += text.size() + 1;
            found = texts.insert(QStringView(copy, text.size())).first;
        }
        return QString::fromRawData(found->data(), found->size());
    }

private:
    std::mutex mutex;
    // Never moved nor freed: the QStrings over them may live as long as the program.
    std::unique_ptr<char16_t[]> characters = std::make_unique_for_overwrite<char16_t[]>(PoolCharacters);
    qsizetype used = 0;
    std::unordered_set<QStringView, ViewHash> texts;
};

} // namespace

QString PooledText(QStringView text)
{
    // Never destroyed: a text from it may be held by a static that ends after it would.
    static Pool *const pool = new Pool;
    if (text.isEmpty() || text.size() > MaxPooledTextLength)
        return text.toString();
    QString pooled = pool->Find(text);
    return pooled.isNull() ? text.toString() : pooled;
}
