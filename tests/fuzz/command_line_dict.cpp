// Writes the command-line fuzz target's dictionary: every option name of the option table, then
// the values of the file given first, to the file given second.
//   vl_command_line_dict command_line_values.dict command_line.dict
#include <fstream>
#include <iostream>

#include "bin/vl-gpu-miner/options.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vl_command_line_dict VALUES_DICT OUTPUT_DICT\n";
        return 2;
    }
    std::ifstream values(argv[1]);
    std::ofstream out(argv[2]);
    if (!values || !out) {
        std::cerr << "vl_command_line_dict: cannot read " << argv[1] << " or write " << argv[2]
                  << "\n";
        return 1;
    }
    out << "# The option names of the table (src/bin/vl-gpu-miner/options.h).\n";
    for (const vl::OptionRow& row : vl::OPTIONS) out << '"' << row.name << "\"\n";
    out << values.rdbuf();
    return out ? 0 : 1;
}
