// Writes the sample content that the development content server serves:
//
//   make_content DIR      (usually the repository's content/ folder)
#include <iostream>

#include "tools/make_content/sample_content.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_content DIR\n";
        return 2;
    }
    size_t total = 0;
    const bool done =
        make_content::WriteSampleContent(argv[1], [&total](const std::string& file, size_t bytes) {
            std::cout << file << " " << bytes << "\n";
            total += bytes;
        });
    if (!done) {
        std::cerr << "make_content: could not write the content under " << argv[1] << "\n";
        return 1;
    }
    std::cout << "total " << total << " bytes\n";
    return 0;
}
