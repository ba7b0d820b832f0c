#pragma once

#include <string>

// The local time now, to the second, as a text that sorts as the times do
// and can be a file name: "2026-12-21T10-15-03".
std::string LocalTimeStamp();
