// Writes FindDlg.sto, the list of every unit that Find searches, from the unit
// tables: find_list_generator <output file>.
#include "conversion/find_list.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <FindDlg.sto>\n";
        return 2;
    }
    const std::string path = argv[1];
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << velmar::findListFileText();
        if (!out) {
            std::cerr << "cannot write " << temporary << '\n';
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << "cannot write " << path << '\n';
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
