// Writing a picture to a file.
#pragma once

#include "Graphics.h"

#include <string>

// Writes the picture's bitmap as BMP data to exactly that path, whatever its extension. An
// empty picture writes nothing and reports nothing. A path that cannot be created or written
// raises EFCreateError naming it; a file that was there before is then left as it was.
void SaveToFile(const TPicture& Picture, const std::string& FileName);
