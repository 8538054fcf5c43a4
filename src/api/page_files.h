#pragma once

#include <span>
#include <string_view>

// The status page's files (src/api/page/), compiled into the program so that everything a
// browser loads comes from the endpoint itself.
namespace vl {

struct PageFile {
    std::string_view path;  // "/" for index.html, else "/" and the file's name
    std::string_view content_type;
    std::string_view body;
};

// Every file of the page, generated at build time (page_files.cpp in the build folder).
std::span<const PageFile> page_files();

// The file served at a path; nullptr when none is.
const PageFile* find_page_file(std::string_view path);

}  // namespace vl
