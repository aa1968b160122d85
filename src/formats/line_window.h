#pragma once
// What the batch's two line windows share: the entries are views of the
// input line (a field not given reads "0", as in a fresh window), and the
// click writes the six boxes in window order, each at most once, which lets
// each land in its place in the output line as it comes.

#include "calc/calculate.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace formats {

class LineWindow : public calc::CalcWindow {
public:
    void enter(calc::EntryField field, std::string_view text) { entries_[static_cast<size_t>(field)] = text; }
    std::string_view entryText(calc::EntryField field) const override { return entries_[static_cast<size_t>(field)]; }

protected:
    LineWindow() : entries_(untouched()) {}

    // The box's place in window order; the boxes before it not written yet
    // stay empty.
    size_t placeOf(calc::ResultBox box) const
    {
        const auto index = static_cast<size_t>(box);
        if (index < nextBox_)
            throw std::logic_error("a result box written out of window order");
        return index;
    }

    size_t nextBox_ = 0;  // the first box not yet written or passed

private:
    using Entries = std::array<std::string_view, calc::kEntryFieldCount>;
    static constexpr Entries kUntouched = [] {
        Entries entries{};
        entries.fill("0");
        return entries;
    }();

    // A window is made for every line: WebAssembly copies a ready array by a
    // call to memcpy, slower than filling it in place; elsewhere the copy is
    // a few vector moves, faster than the fill.
    static Entries untouched()
    {
#if defined(__wasm__)
        Entries entries;
        entries.fill("0");
        return entries;
#else
        return kUntouched;
#endif
    }

    Entries entries_;
};

}  // namespace formats
