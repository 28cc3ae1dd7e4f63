#pragma once
// Path rules of the project file, as pure functions on UTF-8 strings.
//
// `WIN` holds the Windows rules: "\" and "/" both separate, drives ("C:", "\\server\share"), letter
// case ignored when comparing. `POSIX` holds the rules of a POSIX host: "/" only, case matters, no
// drives. `HOST` is the set the running program uses. On every host a stored relative image path
// is read with both "\" and "/" as separators, so that projects move between systems.

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::_paths {

class PathRules {
public:
    constexpr PathRules(char sep, char alt_sep, bool drives, bool fold_case)
        : sep_(sep), alt_sep_(alt_sep), drives_(drives), fold_case_(fold_case) {}

    // The drive part of p ("" when none).
    std::string_view drive_of(std::string_view p) const;
    // Begins with a separator after its drive.
    bool is_absolute(std::string_view p) const;
    // Separators unified and collapsed, "." dropped, ".." resolved (never above the root), no
    // trailing separator; "" becomes ".".
    std::string normalize(std::string_view p) const;
    // p resolved against the current folder `cwd` (itself absolute) and normalised.
    std::string absolute(std::string_view p, std::string_view cwd) const;
    // The folder part of an absolute, normalised path.
    std::string folder_of(std::string_view absolute_path) const;
    // p relative to `folder` ("." when they are one); p's absolute form when the drives differ.
    std::string relative_to(std::string_view p, std::string_view folder, std::string_view cwd) const;
    // A stored image path read beside the project file `project_file` (absolute): an absolute one
    // exactly as stored, a relative one (either separator) joined onto the file's folder.
    std::string resolve_stored(std::string_view stored, std::string_view project_file) const;

private:
    bool is_sep(char c) const { return c == sep_ || c == alt_sep_; }
    bool same_name(std::string_view a, std::string_view b) const;

    char sep_;
    char alt_sep_;
    bool drives_;
    bool fold_case_;
};

inline constexpr PathRules WIN{'\\', '/', true, true};
inline constexpr PathRules POSIX{'/', '/', false, false};
#ifdef _WIN32
inline constexpr const PathRules& HOST = WIN;
#else
inline constexpr const PathRules& HOST = POSIX;
#endif

}  // namespace orvanta::_paths
