// A writer in a source of another extension.
#include <fstream>
#include <string>

void ScriveInUnCxx(const std::string& p) { std::ofstream(p) << "x"; }
