// Writes the corpus drawings through the EMF-writing library into the folder given (by default
// the corpus folder, when run from the repository's root).
#include "drawings.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "tests/data/metafile";
    try {
        for (auto write :
             {writeShapes, writeCurves, writeText, writeGradients, writeComposition, writeBubble}) {
            write(folder);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "emf_corpus_libemf: %s\n", error.what());
        return 1;
    }
    return 0;
}
