/*
 * Implements PathRules by treating a path as an optional drive prefix followed by separator-split
 * components. drive_of finds that prefix; normalize, absolute, folder_of, relative_to and
 * resolve_stored strip it, work on the rest, and put it back. absolute builds on normalize, and
 * relative_to builds on absolute, so relative_to compares normalised forms only. same_name
 * compares either byte for byte or by lower-cased code points, chosen by the fold_case flag.
 */
#include "paths.h"

#include "unicode_text.h"

#include <cstdint>
#include <vector>

namespace orvanta::_paths {

namespace {

// Non-empty components of `rest`, in order.
std::vector<std::string_view> split(std::string_view rest, char sep, char alt_sep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The loop runs up to i == size so that the last component is flushed. The i > start test
    // drops the empty pieces left by doubled, leading or trailing separators: "/a//b/" gives "a",
    // "b".
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == sep || rest[i] == alt_sep) {
            if (i > start)
                parts.push_back(rest.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Puts no separator before the first part or after the last; an empty vector gives "".
std::string join(const std::vector<std::string_view>& parts, char sep)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += sep;
        out += parts[i];
    }
    return out;
}

// Lower-cased code points; each byte that is not part of a UTF-8 character stands for itself.
std::vector<std::int64_t> lowered(std::string_view s)
{
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const char32_t c = _unicode::next_utf8(s, i);
        // An undecodable byte maps to -1 - byte, a negative value that no lowered code point can
        // equal, so names with bad bytes match only when those bytes are identical.
        out.push_back(c == _unicode::NOT_UTF8 ? -1 - static_cast<unsigned char>(s[start])
                                              : static_cast<std::int64_t>(_unicode::to_lower(c)));
    }
    return out;
}

}  // namespace

std::string_view PathRules::drive_of(std::string_view p) const
{
    if (!drives_)
        return {};
    // Exactly two leading separators mark a share; a third separator at p[2] rules the share out.
    if (p.size() >= 2 && is_sep(p[0]) && is_sep(p[1]) && (p.size() == 2 || !is_sep(p[2]))) {
        // A network share: "\\server\share".
        std::size_t server_end = 2;
        while (server_end < p.size() && !is_sep(p[server_end]))
            ++server_end;
        // A missing separator after the server (server_end == size) or an empty server name
        // (server_end == 2) gives no drive: "\\srv" gives "".
        if (server_end == p.size() || server_end == 2)
            return {};
        std::size_t share_end = server_end + 1;
        if (share_end < p.size() && is_sep(p[share_end]))
            return {};  // no share name
        while (share_end < p.size() && !is_sep(p[share_end]))
            ++share_end;
        return p.substr(0, share_end);
    }
    // Any character followed by ':' counts as a drive; the letter itself is not checked.
    if (p.size() >= 2 && p[1] == ':')
        return p.substr(0, 2);
    return {};
}

bool PathRules::is_absolute(std::string_view p) const
{
    // Without drives, drive_of is empty and only a leading separator counts; with drives, "C:foo"
    // has a drive but is not absolute.
    const std::string_view rest = p.substr(drive_of(p).size());
    return !rest.empty() && is_sep(rest[0]);
}

std::string PathRules::normalize(std::string_view p) const
{
    const std::string_view drive = drive_of(p);
    const std::string_view rest = p.substr(drive.size());
    const bool rooted = !rest.empty() && is_sep(rest[0]);

    std::vector<std::string_view> out;
    for (std::string_view part : split(rest, sep_, alt_sep_)) {
        if (part == ".")
            continue;
        if (part == "..") {
            // ".." removes the previous name unless that name is itself a kept "..": "a/../.."
            // gives "..".
            if (!out.empty() && out.back() != "..") {
                out.pop_back();
                continue;
            }
            // In a rooted path a ".." with nothing to remove is dropped: "/.." gives "/".
            if (rooted)
                continue;  // never above the root
        }
        out.push_back(part);
    }

    // Only the drive's separators need rewriting; the components come from split and hold no
    // separators.
    std::string result(drive);
    for (char& c : result)
        if (c == alt_sep_)
            c = sep_;
    if (rooted)
        result += sep_;
    result += join(out, sep_);
    // "./." leaves no components and no root, so it becomes "."; "C:" stays "C:".
    return result.empty() ? std::string(".") : result;
}

std::string PathRules::absolute(std::string_view p, std::string_view cwd) const
{
    const std::string_view drive = drive_of(p);
    // With drives, a rooted path without a drive ("\temp") is not returned here; it takes cwd's
    // drive below.
    if (is_absolute(p) && (!drives_ || !drive.empty()))
        return normalize(p);
    const std::string_view rest = p.substr(drive.size());
    const std::string_view cwd_drive = drive_of(cwd);
    std::string joined;
    // With cwd "C:\w": "\x" gives "C:\x", "C:x" gives "C:\w\x", and "D:x" gives "D:\x".
    if (drive.empty() && !rest.empty() && is_sep(rest[0]))
        joined = std::string(cwd_drive).append(rest);  // rooted on the current drive
    else if (drive.empty() || same_name(drive, cwd_drive))
        joined = std::string(cwd).append(1, sep_).append(rest);
    else
        joined = std::string(drive).append(1, sep_).append(rest);  // another drive's root
    return normalize(joined);
}

std::string PathRules::folder_of(std::string_view absolute_path) const
{
    const std::string_view drive = drive_of(absolute_path);
    std::size_t cut = absolute_path.size();
    // The first loop backs up to just after the last separator. The second drops separators but
    // keeps one right after the drive, so the root survives: "/a/b" gives "/a", "/a" gives "/",
    // "C:\a" gives "C:\".
    while (cut > drive.size() && !is_sep(absolute_path[cut - 1]))
        --cut;
    while (cut > drive.size() + 1 && is_sep(absolute_path[cut - 1]))
        --cut;
    return std::string(absolute_path.substr(0, cut));
}

std::string PathRules::relative_to(std::string_view p, std::string_view folder,
                                   std::string_view cwd) const
{
    const std::string path_abs = absolute(p, cwd);
    const std::string folder_abs = absolute(folder, cwd);
    const std::string_view path_drive = drive_of(path_abs);
    const std::string_view folder_drive = drive_of(folder_abs);
    // Paths on different drives, or with and without a drive, have no relative form.
    if (!same_name(path_drive, folder_drive))
        return path_abs;

    const auto path_parts =
        split(std::string_view(path_abs).substr(path_drive.size()), sep_, alt_sep_);
    const auto folder_parts =
        split(std::string_view(folder_abs).substr(folder_drive.size()), sep_, alt_sep_);
    std::size_t shared = 0;
    // The common prefix is found with same_name, so with case folding "A" and "a" count as one
    // folder.
    while (shared < path_parts.size() && shared < folder_parts.size()
           && same_name(path_parts[shared], folder_parts[shared]))
        ++shared;

    // Each folder component past the shared prefix adds one "..", then the path's remaining
    // components follow. Path "/a/b/c" with folder "/a/x" gives "../b/c".
    std::vector<std::string_view> rel(folder_parts.size() - shared, "..");
    rel.insert(rel.end(), path_parts.begin() + static_cast<std::ptrdiff_t>(shared),
               path_parts.end());
    return rel.empty() ? std::string(".") : join(rel, sep_);
}

std::string PathRules::resolve_stored(std::string_view stored, std::string_view project_file) const
{
    // Both separators become sep_ before the absoluteness test, so a stored "img\a.png" counts as
    // relative on POSIX too.
    std::string read(stored);
    for (char& c : read)
        if (c == '\\' || c == '/')
            c = sep_;
    // An absolute path is returned with its original separators, not the rewritten ones.
    if (is_absolute(read))
        return std::string(stored);
    // folder_of needs an absolute, normalised path, so project_file has to be one.
    return normalize(folder_of(project_file).append(1, sep_).append(read));
}

bool PathRules::same_name(std::string_view a, std::string_view b) const
{
    if (!fold_case_)
        return a == b;
    return lowered(a) == lowered(b);
}

}  // namespace orvanta::_paths
