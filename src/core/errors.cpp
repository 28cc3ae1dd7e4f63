/*
 * Builds failure records from a code, a message and ordered named values, and renders one as an
 * ordered JSON object.
 */
#include "errors.h"

namespace orvanta {

FailureResult failure(std::string code, std::string message,
                      std::initializer_list<std::pair<std::string, Json>> args)
{
    FailureResult f;
    f.error = std::move(message);
    f.code = std::move(code);
    // A repeated name keeps its first position but takes its last value.
    for (const auto& [name, value] : args)
        f.args[name] = value;
    return f;
}

Json to_json(const FailureResult& f)
{
    Json j = Json::object();
    j["ok"] = false;
    j["error"] = f.error;
    j["code"] = f.code;
    j["args"] = f.args;
    return j;
}

}  // namespace orvanta
