#pragma once
// Empty input lines are skipped by both batch formats, as JSON Lines readers
// do; the run says once how many there were.

#include <ostream>

namespace batch {

class BlankLines {
public:
    void add(long line)
    {
        if (count_++ == 0)
            first_ = line;
    }
    void report(std::ostream& err) const
    {
        if (count_ > 0)
            err << "pominięto puste wiersze: " << count_ << " (pierwszy: wiersz " << first_ << ")\n";
    }

private:
    long count_ = 0;
    long first_ = 0;
};

}  // namespace batch
