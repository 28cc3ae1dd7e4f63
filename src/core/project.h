#pragma once
// Writes and reads one project file: the window's content plus the format number and version.

#include "errors.h"

#include <string>
#include <string_view>

namespace orvanta {

// The format number every project file carries and that reading requires.
inline constexpr int PROJECT_FORMAT = 1;

// The JSON object of a project file; passed through untouched except "image_path".
using ProjectContent = Json;

struct SaveProjectRequest {
    std::string path;  // UTF-8; the caller has already given it the project suffix
    ProjectContent project = ProjectContent::object();
};

struct SaveProjectResult {
    bool ok = true;
    std::string path;  // absolute, normalised path of the file written
};

struct LoadProjectRequest {
    std::string path;  // UTF-8
};

struct LoadProjectResult {
    bool ok = true;
    ProjectContent project;  // keys in file order; a relative "image_path" made absolute
};

// "write_failed" on an operating-system error; a failure never destroys a previous file.
// Throws std::invalid_argument, before anything is written, when "project" is no object, its
// "image_path" is neither null nor a text, or a value has no JSON text form (binary data, text
// that is not UTF-8): the caller's error.
Result<SaveProjectResult> save_project(const SaveProjectRequest& request);

// "read_failed" (file not readable, not UTF-8, not JSON) or "unknown_format". Never throws
// because of what the file holds.
Result<LoadProjectResult> load_project(const LoadProjectRequest& request);

// The reading steps after the file's bytes are in memory: parse, check the format, resolve a
// relative "image_path" against the folder of `absolute_path`. Exposed for the fuzzer.
Result<LoadProjectResult> parse_project_text(std::string_view bytes,
                                             const std::string& absolute_path);

}  // namespace orvanta
