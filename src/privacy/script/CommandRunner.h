#pragma once

#include "privacy/script/ScriptObject.h"

#include <cstddef>

namespace tw {

class GlobalValues;

/// A script that nests too deeply or does too much at once. It ends everything that is running.
class ScriptOverflow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the consent script's command lists: assignments, static commands and conditional blocks.
class CommandRunner {
public:
    /// What commands act on, besides the global values.
    class Host {
    public:
        /// The element of that name in the current popup, or null.
        virtual ScriptObject* findElement(std::string_view name) = 0;
        virtual void save() = 0;
        virtual void gotoPopup(std::string_view word) = 0;
        virtual void scaleConsentButton(double scale) = 0;
        virtual void trace(const std::string& line) = 0;

    protected:
        ~Host() = default;
    };

    /// Lists within lists, counting blocks and the `onStart` lists that a `goto` sets off.
    static constexpr int maxDepth = 64;
    /// The work that one reply, press or frame may cause, in characters looked at.
    static constexpr std::size_t maxWork = 1'000'000;

    CommandRunner(Host& host, GlobalValues& values) : host_(host), values_(values) {}

    /// Throws ScriptFault or ScriptOverflow. It takes a copy, since a list may overwrite the property that holds it.
    void run(std::string list);

    void resetWork() { work_ = 0; }
    /// Counts work against `maxWork`; throws ScriptOverflow beyond it.
    void spend(std::size_t work);

private:
    void runList(std::string_view list);
    void runCommand(std::string_view command);
    void runPlain(std::string_view command);
    void assign(std::string_view target, const ScriptValue& value);
    bool holds(std::string_view condition);
    ScriptValue valueOf(std::string_view word);
    /// The element that a reference's first name stands for, if any. That name is taken off either way.
    ScriptObject* takeElement(std::string_view& reference);

    Host& host_;
    GlobalValues& values_;
    int depth_ = 0;
    std::size_t work_ = 0;
};

} // namespace tw
