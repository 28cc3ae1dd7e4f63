#include "export.h"

namespace orvanta {

Result<ExportResult> export_csv(const ExportRequest&)
{
    return failure("write_failed", "Greška pri snimanju: not implemented yet",
                   {{"detail", "not implemented yet"}});
}

}  // namespace orvanta
