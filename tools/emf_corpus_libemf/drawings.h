// The drawings of the corpus, each written into `folder` as NAME-libemf.emf.
#pragma once

#include <string>

void writeShapes(const std::string& folder);
void writeCurves(const std::string& folder);
void writeText(const std::string& folder);
void writeGradients(const std::string& folder);
void writeComposition(const std::string& folder);
// A speech bubble on a page whose header frame lies above and left of the origin.
void writeBubble(const std::string& folder);
