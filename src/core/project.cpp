/*
 * Saving makes the target absolute, rewrites a non-empty image_path relative to the target's
 * folder, stamps format and app_version, and writes the JSON text. Loading reads the bytes and
 * hands them to parse_project_text, which checks UTF-8, parses, requires the matching format
 * number and turns a relative image_path back into an absolute one beside the file. The current
 * folder is needed only for paths that are not already absolute, so a failing current_dir is an
 * error only then.
 */
#include "project.h"

#include "file_write.h"
#include "json_text.h"
#include "paths.h"
#include "version.h"

#include <cerrno>
#include <stdexcept>

namespace orvanta {

namespace {

// The user-facing message carries the detail, and the detail is also kept as a separate field.
FailureResult write_failed(const std::string& detail)
{
    return failure("write_failed", "Greška pri snimanju: " + detail, {{"detail", detail}});
}

FailureResult read_failed(const std::string& detail)
{
    return failure("read_failed", "Greška pri učitavanju: " + detail, {{"detail", detail}});
}

}  // namespace

Result<SaveProjectResult> save_project(const SaveProjectRequest& request)
{
    using _paths::HOST;
    if (!request.project.is_object())
        throw std::invalid_argument("save_project: the project must be an object");
    const auto cwd = _files::current_dir();
    // Without a current folder, only a path that is already absolute can be made absolute.
    if (!cwd && !HOST.is_absolute(request.path))
        return write_failed(_files::os_error_text(errno));
    const std::string target = HOST.absolute(request.path, cwd.value_or(""));

    // The caller's object stays unchanged; only the copy gets the relative image_path and the
    // stamps.
    ProjectContent copy = request.project;
    if (auto image = copy.find("image_path"); image != copy.end() && !image->is_null()) {
        if (!image->is_string())
            throw std::invalid_argument("save_project: \"image_path\" must be a text");
        const std::string& stored = image->get_ref<const std::string&>();
        if (!stored.empty()) {
            if (!cwd && !HOST.is_absolute(stored))
                return write_failed(_files::os_error_text(errno));
            *image = HOST.relative_to(stored, HOST.folder_of(target), cwd.value_or(""));
        }
    }
    // Any "format" or "app_version" the caller supplied is overwritten.
    copy["format"] = PROJECT_FORMAT;
    copy["app_version"] = APP_VERSION;

    const std::string text = _json_text::write_json_text(copy);
    if (auto error = _files::write_whole_file(target, text, target))
        return write_failed(*error);
    return SaveProjectResult{true, target};
}

Result<LoadProjectResult> load_project(const LoadProjectRequest& request)
{
    using _paths::HOST;
    const auto cwd = _files::current_dir();
    if (!cwd && !HOST.is_absolute(request.path))
        return read_failed(_files::os_error_text(errno));
    const std::string path = HOST.absolute(request.path, cwd.value_or(""));
    std::string bytes;
    if (auto error = _files::read_whole_file(path, bytes))
        return read_failed(*error);
    return parse_project_text(bytes, path);
}

Result<LoadProjectResult> parse_project_text(std::string_view bytes,
                                             const std::string& absolute_path)
{
    if (auto error = _json_text::utf8_error(bytes))
        return read_failed(*error);
    _json_text::ParsedJson parsed = _json_text::parse_json_text(bytes);
    if (parsed.error)
        return read_failed(parsed.error->detail());

    ProjectContent& project = parsed.value;
    // A top level that is not an object is treated like a missing "format".
    const auto format = project.is_object() ? project.find("format") : project.end();
    // The format is compared as a double, so both 1 and 1.0 in the file are accepted.
    if (format == project.end() || !format->is_number()
        || format->get<double>() != static_cast<double>(PROJECT_FORMAT))
        return failure("unknown_format", "Nepoznat format projekta.");

    // An image_path of another type, or an empty one, passes through unchanged.
    if (auto image = project.find("image_path"); image != project.end() && image->is_string()) {
        const std::string& stored = image->get_ref<const std::string&>();
        if (!stored.empty())
            *image = _paths::HOST.resolve_stored(stored, absolute_path);
    }
    return LoadProjectResult{true, std::move(project)};
}

}  // namespace orvanta
