/*
 * Maps names to getter and setter functions and finds the right one for a dotted path. read and
 * write let ownerOf walk the path's parts, then look up the last name in the object it reached.
 * The field overloads bind a variable by reference, so scripts and C++ code see the same value.
 */
#include "privacy/script/ScriptObject.h"

namespace tw {

void ScriptObject::property(std::string name, Getter get, Setter set) {
    properties_.insert_or_assign(std::move(name), Property{std::move(get), std::move(set)});
}

void ScriptObject::field(std::string name, int& value) {
    property(
        std::move(name), [&value] { return value; }, [&value](const ScriptValue& given) { value = given.toInt(); });
}

void ScriptObject::field(std::string name, bool& value) {
    property(
        std::move(name), [&value] { return value; }, [&value](const ScriptValue& given) { value = given.toBool(); });
}

// Null is stored as empty text, since toText would give the word "null".
void ScriptObject::field(std::string name, std::string& value) {
    property(
        std::move(name), [&value] { return value; },
        [&value](const ScriptValue& given) { value = given.isNull() ? "" : given.toText(); });
}

void ScriptObject::part(std::string name, PartFinder find) {
    parts_.insert_or_assign(std::move(name), std::move(find));
}

// For `tf.width` this asks the finder listed as "tf" and leaves `width` in the path. An unlisted
// part and a finder that answers null both throw.
ScriptObject& ScriptObject::ownerOf(std::string_view& path) {
    ScriptObject* owner = this;
    for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        const auto found = owner->parts_.find(path.substr(0, dot));
        owner = found == owner->parts_.end() ? nullptr : found->second();
        if (!owner)
            throw ScriptFault("no object " + std::string(path.substr(0, dot)));
        path.remove_prefix(dot + 1);
    }
    return *owner;
}

ScriptValue ScriptObject::read(std::string_view path) {
    const ScriptObject& owner = ownerOf(path);
    const auto found = owner.properties_.find(path);
    if (found == owner.properties_.end() || !found->second.get)
        throw ScriptFault("cannot read " + std::string(path));
    return found->second.get();
}

void ScriptObject::write(std::string_view path, const ScriptValue& value) {
    // Noted before ownerOf shortens the path. Without a dot, `frameS` and `frameP` are looked up
    // as ordinary properties; through a part they move that part's timeline, if it has one.
    const bool throughPart = path.find('.') != std::string_view::npos;
    const ScriptObject& owner = ownerOf(path);
    if (throughPart && owner.moveFrame_ && (path == "frameS" || path == "frameP")) {
        owner.moveFrame_(value, path == "frameP");
        return;
    }
    const auto found = owner.properties_.find(path);
    if (found == owner.properties_.end() || !found->second.set)
        throw ScriptFault("cannot set " + std::string(path));
    found->second.set(value);
}

} // namespace tw
