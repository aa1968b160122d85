// Prints one line per generated click: its inputs, every stored intermediate
// as a bit pattern, the six result boxes and the error, if any. The inputs
// come from a fixed pseudo-random sequence, so two machines print the same
// table exactly when the core computes the same digits on both.
//
//   click_table [count]   (default 5000)

#include "calc/calculate.h"
#include "generated_clicks.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 5000;
    generated::Sequence s;
    for (long n = 0; n < count; ++n) {
        calc::WindowTexts window;
        const calc::Separators& sep = generated::nextClick(s, n, window);

        std::puts(generated::clickLine(n, window, sep, calc::obliczeniaClick).c_str());
    }
    return 0;
}
