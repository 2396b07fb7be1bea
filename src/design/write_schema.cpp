// Writes the design format's JSON Schema to the file named on the command line; the build
// runs it to make the schema the package installs.
#include <cstdio>
#include <fstream>

#include "design/design_schema.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: brontel-design-schema OUTPUT-FILE\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << brontel::designSchemaText();
    return out.good() ? 0 : 1;
}
