/*
 * Runs ICU's break iterators over text and turns their boundaries into one entry per UTF-32
 * character. A layout query first looks its text up in a store; on a miss the text is converted to
 * UTF-16 for ICU, and each boundary is mapped back to the character after it. Counting clusters in
 * UTF-8 bypasses the stores. Iterators and stores are shared by the whole process without a lock,
 * so calls must not overlap between threads.
 */
#include "engine/locale/TextBoundaries.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace lumora {
namespace {

// Texts kept per kind of boundary before the store starts again (the labels of a few screens).
constexpr std::size_t kTextsKept = 4096;

struct IteratorClose {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorClose>;

// One iterator per kind for the process: opening one loads rules and dictionaries.
UBreakIterator* Shared(const UBreakIteratorType type) {
    // Slot 0 is for lines and slot 1 for every other type, so a third kind needs its own slot. A
    // failed open leaves the slot empty, and the next call tries again.
    static Iterator iterators[2];
    Iterator& slot = iterators[type == UBRK_LINE ? 0 : 1];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(ubrk_open(type, "", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            Log::Error(std::string("TextBoundaries: ICU break iterator unavailable: ") + u_errorName(status));
            slot.reset();
        }
    }
    return slot.get();
}

// Runs ICU over the text and calls `at(characterIndex, ruleStatus)` at every inner boundary.
template <typename At>
void Boundaries(const UBreakIteratorType type, const std::u32string_view text, At&& at) {
    UBreakIterator* it = Shared(type);
    if (it == nullptr || text.empty()) return;
    std::u16string utf16;
    std::vector<int> characterOf; // UTF-16 unit -> character
    utf16.reserve(text.size());
    characterOf.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Surrogates and values above 0x10FFFF become U+FFFD, so a bad character still has an
        // entry and later indices stay aligned.
        const char32_t c = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF) ? text[i] : 0xFFFD;
        if (c > 0xFFFF) {
            utf16.push_back(static_cast<char16_t>(U16_LEAD(c)));
            utf16.push_back(static_cast<char16_t>(U16_TRAIL(c)));
            // A surrogate pair enters its character twice: a, U+1F600, b gives {0, 1, 1, 2}, so a
            // boundary at unit 3 maps to character 2.
            characterOf.push_back(static_cast<int>(i));
        } else {
            utf16.push_back(static_cast<char16_t>(c));
        }
        characterOf.push_back(static_cast<int>(i));
    }
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(it, reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), &status);
    if (U_FAILURE(status)) return;
    for (int32_t b = ubrk_following(it, 0); b != UBRK_DONE && b < static_cast<int32_t>(utf16.size());
         b = ubrk_next(it)) {
        at(characterOf[static_cast<std::size_t>(b)], ubrk_getRuleStatus(it));
    }
    ubrk_setText(it, nullptr, 0, &status); // holds no pointer into the text
}

template <typename T>
using Store = std::unordered_map<std::u32string, std::vector<T>>;

// The returned reference survives the adding of other texts, but dies when Forget runs or a new
// text meets a full store, so don't hold it across later calls.
template <typename T, typename Fill>
const std::vector<T>& Kept(Store<T>& store, const std::u32string_view text, Fill&& fill) {
    const std::u32string key(text);
    if (const auto it = store.find(key); it != store.end()) return it->second;
    if (store.size() >= kTextsKept) store.clear();
    std::vector<T> out;
    fill(out);
    return store.emplace(key, std::move(out)).first->second;
}

Store<LineBreak>& LineStore() {
    static Store<LineBreak> store;
    return store;
}

Store<bool>& GraphemeStore() {
    static Store<bool> store;
    return store;
}

} // namespace

void TextBoundaries::Forget() {
    LineStore().clear();
    GraphemeStore().clear();
}

const std::vector<LineBreak>& TextBoundaries::LineBreaks(const std::u32string_view text) {
    Store<LineBreak>& store = LineStore();
    return Kept(store, text, [&](std::vector<LineBreak>& out) {
        out.assign(text.size(), LineBreak::None);
        // The characters a, space, b, line feed, c give {None, None, Allowed, None, Mandatory}. A
        // line feed at the very end marks nothing, as the end has no entry.
        Boundaries(UBRK_LINE, text, [&](const int i, const int32_t rule) {
            out[static_cast<std::size_t>(i)] =
                rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT ? LineBreak::Mandatory : LineBreak::Allowed;
        });
    });
}

const std::vector<bool>& TextBoundaries::GraphemeStarts(const std::u32string_view text) {
    Store<bool>& store = GraphemeStore();
    return Kept(store, text, [&](std::vector<bool>& out) {
        out.assign(text.size(), false);
        // Boundaries reports inner boundaries only, so the first start is set here.
        if (!out.empty()) out.front() = true;
        Boundaries(UBRK_CHARACTER, text, [&](const int i, int32_t) { out[static_cast<std::size_t>(i)] = true; });
    });
}

int TextBoundaries::GraphemeCount(const std::string_view utf8) {
    UBreakIterator* it = Shared(UBRK_CHARACTER);
    if (it == nullptr || utf8.empty()) return static_cast<int>(utf8.size());
    UErrorCode status = U_ZERO_ERROR;
    UText* text = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    ubrk_setUText(it, text, &status);
    int count = 0;
    if (U_SUCCESS(status)) {
        // Each step from the first boundary passes one cluster: e, U+0301, x is four bytes and
        // counts 2.
        ubrk_first(it);
        while (ubrk_next(it) != UBRK_DONE) ++count;
    }
    ubrk_setText(it, nullptr, 0, &status);
    utext_close(text);
    return count;
}

} // namespace lumora
