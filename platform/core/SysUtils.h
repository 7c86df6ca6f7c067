// Text helpers of the run-time library.
#pragma once

#include <string>
#include <string_view>

// Drops every leading and trailing character whose code is 32 or less.
std::string Trim(std::string_view S);
