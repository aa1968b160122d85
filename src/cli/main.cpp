#include "cli.h"
#include "regional/regional_settings.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    return cli::run(argc, argv, std::cin, std::cout, std::cerr, regional::systemSeparators());
}
