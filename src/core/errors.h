#pragma once
// The one form in which every fallible core operation reports an expected failure.

#include <nlohmann/json.hpp>

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace orvanta {

using Json = nlohmann::ordered_json;

// "ok" is always false; "args" keeps the producer's order.
struct FailureResult {
    bool ok = false;
    std::string error;
    std::string code;
    Json args = Json::object();
};

// Builds every failure of the core. Named values are given in order: {{"p1", "X1"}, {"p2", "X2"}}.
FailureResult failure(std::string code, std::string message,
                      std::initializer_list<std::pair<std::string, Json>> args = {});

// The same record as one ordered JSON object: {"ok", "error", "code", "args"}.
Json to_json(const FailureResult& f);

// Either a success record or a FailureResult, shaped like std::expected so that it can become one.
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(FailureResult f) : v_(std::move(f)) {}

    bool ok() const noexcept { return v_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    T& value() & { assert(ok()); return std::get<0>(v_); }
    const T& value() const& { assert(ok()); return std::get<0>(v_); }
    T&& value() && { assert(ok()); return std::get<0>(std::move(v_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const FailureResult& failure() const& { assert(!ok()); return std::get<1>(v_); }
    FailureResult&& failure() && { assert(!ok()); return std::get<1>(std::move(v_)); }

private:
    std::variant<T, FailureResult> v_;
};

}  // namespace orvanta
