// Texts as code points, for the functions that count, search and compare characters
// (library-private). Bytes that are not valid UTF-8 survive a round trip unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace general_detail {

using CodePoints = std::vector<uint32_t>;

CodePoints decodeUtf8(const std::string& s);
std::string encodeUtf8(const CodePoints& cps);
// Upper case by the same Spanish rules as the platform's text helpers.
uint32_t upperCodePoint(uint32_t cp);

}  // namespace general_detail
