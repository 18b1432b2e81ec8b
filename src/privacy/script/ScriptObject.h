#pragma once

#include "privacy/script/ScriptValue.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tw {

/// A property path that cannot be read or written. It ends the command list that met it.
class ScriptFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All that a script can reach of one object: the properties and parts that were listed, and nothing else.
class ScriptObject {
public:
    using Getter = std::function<ScriptValue()>;
    using Setter = std::function<void(const ScriptValue&)>;
    /// Answers null while the part does not exist.
    using PartFinder = std::function<ScriptObject*()>;
    using FrameMover = std::function<void(const ScriptValue& frame, bool play)>;

    /// Lists a property, in place of one of that name. Either function may be empty.
    void property(std::string name, Getter get, Setter set);
    void readOnly(std::string name, Getter get) { property(std::move(name), std::move(get), {}); }
    void writeOnly(std::string name, Setter set) { property(std::move(name), {}, std::move(set)); }
    /// Lists a plain field, which must live as long as this object.
    void field(std::string name, int& value);
    void field(std::string name, bool& value);
    void field(std::string name, std::string& value);
    void part(std::string name, PartFinder find);
    /// Lets `frameS` and `frameP` stop and play this object's timeline.
    void timeline(FrameMover move) { moveFrame_ = std::move(move); }

    /// Both take a dotted path and throw ScriptFault when it leads nowhere.
    ScriptValue read(std::string_view path);
    void write(std::string_view path, const ScriptValue& value);

private:
    struct Property {
        Getter get;
        Setter set;
    };

    /// Follows the path's parts, leaving only its last name in `path`.
    ScriptObject& ownerOf(std::string_view& path);

    std::map<std::string, Property, std::less<>> properties_;
    std::map<std::string, PartFinder, std::less<>> parts_;
    FrameMover moveFrame_;
};

} // namespace tw
