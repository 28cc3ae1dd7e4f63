#include "project.h"

namespace orvanta {

Result<SaveProjectResult> save_project(const SaveProjectRequest&)
{
    return failure("write_failed", "Greška pri snimanju: not implemented yet",
                   {{"detail", "not implemented yet"}});
}

Result<LoadProjectResult> load_project(const LoadProjectRequest&)
{
    return failure("read_failed", "Greška pri učitavanju: not implemented yet",
                   {{"detail", "not implemented yet"}});
}

Result<LoadProjectResult> parse_project_text(std::string_view, const std::string&)
{
    return failure("read_failed", "Greška pri učitavanju: not implemented yet",
                   {{"detail", "not implemented yet"}});
}

}  // namespace orvanta
