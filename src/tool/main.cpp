/*
 * Passes the arguments after the program's name to RunTool and returns its result.
 */
#include "RunTool.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vitrino::tool::RunTool(args, std::cout, std::cerr);
}
