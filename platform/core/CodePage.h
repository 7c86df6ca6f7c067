// Text in the system's 8-bit code page, 936 (GBK), as the program's UTF-8.
#pragma once

#include <string>
#include <string_view>

// Each byte that begins no character of the code page, or a character cut off by the end of
// the text, becomes U+FFFD, and decoding goes on with the next byte: a damaged file keeps every
// line it holds. Raises EConvertError only when the system has no converter for the code page.
std::string Cp936ToUtf8(std::string_view Bytes);
