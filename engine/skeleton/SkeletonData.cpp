/*
 * Builds a skeleton's data from JSON text or a file, and answers lookups by name over it. FromFile
 * hands its text to FromJson, which parses it and lets ReadDocument fill a new object section by
 * section through Reader. Bad input on that path comes back as a null pointer and a message,
 * whereas the Add methods throw std::invalid_argument when called directly with data they refuse.
 * ReadDocument therefore makes the same checks before it calls them. A document that fails halfway
 * leaves a partly filled object, which FromJson drops.
 */
#include "engine/skeleton/SkeletonData.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// Stream formatting keeps messages short: 1.5 prints as "1.5", where std::to_string would give
// "1.500000".
std::string Describe(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Why an animation cannot be added, or empty.
std::string AnimationProblem(const SkeletonData& data, std::string_view name, float duration,
                             const std::vector<SkeletonEvent>& events) {
  // The checks run in order and the first problem found is the one reported. Both ReadDocument and
  // AddAnimation ask here, the one to return an error and the other to throw.
  if (name.empty()) return "an animation has no name";
  if (data.FindAnimation(name)) return "animation \"" + std::string(name) + "\" appears twice";
  // The finite test is needed besides the comparison, because NaN < 0 is false.
  if (!std::isfinite(duration) || duration < 0)
    return "animation \"" + std::string(name) + "\" has the invalid duration " + Describe(duration);
  for (const auto& e : events) {
    if (e.name.empty()) return "an event of animation \"" + std::string(name) + "\" has no name";
    // Both ends are allowed: with a duration of 2, events at 0 and 2 pass and one at 2.5 is
    // refused.
    if (!std::isfinite(e.time) || e.time < 0 || e.time > duration)
      return "event \"" + e.name + "\" of animation \"" + std::string(name) + "\" at " + Describe(e.time) +
             " lies outside the animation's " + Describe(duration) + " s";
  }
  return {};
}

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// Readers of optional members: a missing key keeps the value; a key of the wrong type is an error.
struct Reader {
  // Refers to the caller's string, which must be empty at the start, since Fail writes only into
  // an empty one.
  std::string& error;

  // Keeps the first message and drops later ones. It always returns false, so a reader can report
  // and give up in one statement.
  bool Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }
  bool Number(object o, std::string_view key, float& out, std::string_view where) {
    element v;
    // simdjson's get returns an error code, so a true result here means the key is missing and out
    // stays as it was.
    if (o.at_key(key).get(v)) return true;
    double d;
    // A whole number such as 2 is accepted too, as simdjson converts integers to double here.
    if (v.get_double().get(d)) return Fail(std::string(where) + "." + std::string(key) + " is not a number");
    // Checked before the cast, because converting a double beyond float's range is undefined; 1e39
    // is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      return Fail(std::string(where) + "." + std::string(key) + " is out of range");
    out = static_cast<float>(d);
    return true;
  }
  bool Integer(object o, std::string_view key, int& out, std::string_view where) {
    element v;
    if (o.at_key(key).get(v)) return true;
    int64_t i;
    // A number written as 2.0 is parsed as a double and so is refused, even though its value is
    // whole.
    if (!v.is_int64() || v.get_int64().get(i) || i < std::numeric_limits<int>::min() ||
        i > std::numeric_limits<int>::max())
      return Fail(std::string(where) + "." + std::string(key) + " is not a 32-bit integer");
    out = static_cast<int>(i);
    return true;
  }
  bool Text(object o, std::string_view key, std::string& out, std::string_view where) {
    element v;
    if (o.at_key(key).get(v)) return true;
    std::string_view s;
    if (v.get_string().get(s)) return Fail(std::string(where) + "." + std::string(key) + " is not a text");
    // The view points into the parser's memory, so the text is copied to outlive it.
    out = std::string(s);
    return true;
  }
  // The items of a list member; none when it is missing.
  bool List(object o, std::string_view key, std::vector<element>& out, std::string_view where) {
    element v;
    if (o.at_key(key).get(v)) return true;
    array list;
    if (v.get_array().get(list)) return Fail(std::string(where) + "." + std::string(key) + " is not a list");
    // Elements are light handles into the parsed document and are valid only while the parser in
    // FromJson lives.
    for (element e : list) out.push_back(e);
    return true;
  }
  bool Numbers(object o, std::string_view key, std::vector<float>& out, std::string_view where) {
    std::vector<element> list;
    if (!List(o, key, list, where)) return false;
    for (element e : list) {
      double d;
      // One bad item fails the whole list, and the items before it have already been appended to
      // out.
      if (e.get_double().get(d) || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Fail(std::string(where) + "." + std::string(key) + " holds something that is no number");
      out.push_back(static_cast<float>(d));
    }
    return true;
  }
  bool Object(element e, object& out, std::string_view where) {
    if (e.get_object().get(out)) return Fail(std::string(where) + " is not an object");
    return true;
  }
};

// Appends the events in document order; AddAnimation sorts them later. A missing name stays empty
// here and is refused afterwards by AnimationProblem.
bool ReadEvents(Reader& r, object anim, std::vector<SkeletonEvent>& events, const std::string& where) {
  std::vector<element> list;
  if (!r.List(anim, "events", list, where)) return false;
  size_t i = 0;
  for (element e : list) {
    std::string at = where + ".events[" + std::to_string(i++) + "]";
    object o;
    SkeletonEvent ev;
    // The chain stops at the first reader that fails, so its message is the one kept.
    if (!r.Object(e, o, at) || !r.Text(o, "name", ev.name, at) || !r.Number(o, "time", ev.time, at) ||
        !r.Integer(o, "int", ev.intValue, at) || !r.Number(o, "float", ev.floatValue, at) ||
        !r.Text(o, "string", ev.stringValue, at))
      return false;
    events.push_back(std::move(ev));
  }
  return true;
}

bool ReadDocument(Reader& r, element root, SkeletonData& data) {
  object top;
  if (!r.Object(root, top, "skeleton")) return false;
  std::string name;
  if (!r.Text(top, "name", name, "skeleton")) return false;
  data.SetName(std::move(name));

  element b;
  // Here a zero error code means the key is present; without it SetBounds is not called at all.
  if (!top.at_key("bounds").get(b)) {
    object bo;
    Rect rect;
    if (!r.Object(b, bo, "bounds") || !r.Number(bo, "x", rect.x, "bounds") || !r.Number(bo, "y", rect.y, "bounds") ||
        !r.Number(bo, "width", rect.width, "bounds") || !r.Number(bo, "height", rect.height, "bounds"))
      return false;
    if (rect.width < 0 || rect.height < 0) return r.Fail("bounds have a negative size");
    data.SetBounds(rect);
  }

  // A missing key gives a mix of 0, with which AnimationState ends a replaced entry on the new
  // entry's first update.
  float mix = 0;
  if (!r.Number(top, "default_mix", mix, "skeleton")) return false;
  if (mix < 0) return r.Fail("default_mix is negative");
  data.SetDefaultMix(mix);

  std::vector<element> skins;
  if (!r.List(top, "skins", skins, "skeleton")) return false;
  size_t i = 0;
  for (element e : skins) {
    // The zero-based position goes into every message about this item, so a nameless skin can
    // still be located: the second one is "skins[1]".
    std::string at = "skins[" + std::to_string(i++) + "]";
    object o;
    std::string skinName;
    if (!r.Object(e, o, at) || !r.Text(o, "name", skinName, at)) return false;
    if (skinName.empty()) return r.Fail(at + " has no name");
    // AddSkin would throw on a duplicate, so it is caught here and reported as an error instead.
    if (data.FindSkin(skinName)) return r.Fail("skin \"" + skinName + "\" appears twice");
    std::map<std::string, std::string, std::less<>> attachments;
    element a;
    if (!o.at_key("attachments").get(a)) {
      object ao;
      if (!r.Object(a, ao, at + ".attachments")) return false;
      for (auto field : ao) {
        std::string_view value;
        if (field.value.get_string().get(value))
          return r.Fail(at + ".attachments." + std::string(field.key) + " is not a text");
        // If a key is repeated, the last value wins.
        attachments[std::string(field.key)] = std::string(value);
      }
    }
    data.AddSkin(std::move(skinName), std::move(attachments));
  }

  std::vector<element> anims;
  if (!r.List(top, "animations", anims, "skeleton")) return false;
  i = 0;
  for (element e : anims) {
    std::string at = "animations[" + std::to_string(i++) + "]";
    object o;
    std::string animName;
    float duration = 0;
    std::vector<SkeletonEvent> events;
    if (!r.Object(e, o, at) || !r.Text(o, "name", animName, at) || !r.Number(o, "duration", duration, at) ||
        !ReadEvents(r, o, events, at))
      return false;
    // Runs before the name and events are moved away, and guarantees that AddAnimation, which
    // repeats the check, does not throw.
    if (std::string problem = AnimationProblem(data, animName, duration, events); !problem.empty())
      return r.Fail(problem);
    data.AddAnimation(std::move(animName), duration, std::move(events));
  }

  std::vector<element> slots;
  if (!r.List(top, "slots", slots, "skeleton")) return false;
  i = 0;
  for (element e : slots) {
    std::string at = "slots[" + std::to_string(i++) + "]";
    object o;
    SkeletonData::Slot slot;
    // The attachment name is stored as given and is not looked up among the attachments, which are
    // read below.
    if (!r.Object(e, o, at) || !r.Text(o, "name", slot.name, at) || !r.Text(o, "attachment", slot.attachment, at))
      return false;
    if (slot.name.empty()) return r.Fail(at + " has no name");
    data.AddSlot(std::move(slot));
  }
  std::vector<element> attachments;
  if (!r.List(top, "attachments", attachments, "skeleton")) return false;
  i = 0;
  for (element e : attachments) {
    std::string at = "attachments[" + std::to_string(i++) + "]";
    object o;
    SkeletonData::Attachment a;
    // Stays in force when the key is missing, so an untyped attachment is a region.
    std::string type = "region";
    std::vector<float> vertices, uvs, triangles;
    if (!r.Object(e, o, at) || !r.Text(o, "name", a.name, at) || !r.Text(o, "type", type, at) ||
        !r.Text(o, "sprite", a.sprite, at) || !r.Number(o, "x", a.rect.x, at) || !r.Number(o, "y", a.rect.y, at) ||
        !r.Number(o, "width", a.rect.width, at) || !r.Number(o, "height", a.rect.height, at) ||
        !r.Number(o, "rotation", a.rotation, at) || !r.Numbers(o, "vertices", vertices, at) ||
        !r.Numbers(o, "uvs", uvs, at) || !r.Numbers(o, "triangles", triangles, at))
      return false;
    if (type != "region" && type != "mesh") return r.Fail(at + " is of unknown type " + type);
    a.type = type == "mesh" ? SkeletonData::Attachment::Type::Mesh : SkeletonData::Attachment::Type::Region;
    // Both lists are flat: a quad has 8 numbers in vertices and 8 in uvs, making 4 vertices. This
    // holds for regions too, where two empty lists pass.
    if (vertices.size() % 2 || uvs.size() != vertices.size() || vertices.size() / 2 > SkeletonData::kMaxMeshVertices)
      return r.Fail(at + ": vertices and uvs must be pairs, as many of each");
    for (std::size_t k = 0; k + 1 < vertices.size(); k += 2) {
      a.vertices.push_back({vertices[k], vertices[k + 1]});
      a.uvs.push_back({uvs[k], uvs[k + 1]});
    }
    for (float t : triangles) {
      // Indices arrive as floats, so 1.5 must be refused before the cast cuts it to 1. With 4
      // vertices, 0 to 3 are valid.
      if (t != std::floor(t) || t < 0 || t >= static_cast<float>(a.vertices.size()))
        return r.Fail(at + ": a triangle names a vertex that is not there");
      a.triangles.push_back(static_cast<int>(t));
    }
    if (a.triangles.size() % 3) return r.Fail(at + ": triangles come in threes");
    // Covers both an empty name and one already taken by an earlier attachment.
    if (a.name.empty() || data.FindAttachment(a.name)) return r.Fail(at + " needs a name of its own");
    data.AddAttachment(std::move(a));
  }
  return true;
}

}  // namespace

SkeletonData::Animation& SkeletonData::AddAnimation(std::string name, float duration,
                                                    std::vector<SkeletonEvent> events) {
  if (std::string problem = AnimationProblem(*this, name, duration, events); !problem.empty())
    throw std::invalid_argument(problem);
  // Time order lets AnimationState collect events by walking the list once. Events at equal times
  // keep their given order: A at 0.5, B at 0.2, C at 0.5 becomes B, A, C. Non-finite times are
  // already refused, since NaN would break the comparison.
  std::stable_sort(events.begin(), events.end(),
                   [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  return animations_.emplace_back(Animation{std::move(name), duration, std::move(events)});
}

SkeletonData::Skin& SkeletonData::AddSkin(std::string name, std::map<std::string, std::string, std::less<>> attachments) {
  if (name.empty()) throw std::invalid_argument("a skin has no name");
  if (FindSkin(name)) throw std::invalid_argument("skin \"" + name + "\" appears twice");
  return skins_.emplace_back(Skin{std::move(name), std::move(attachments)});
}

// Scans in the order added. The pointer refers into this object, so its holder must keep the data
// alive, as TrackEntry does.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

const SkeletonData::Attachment* SkeletonData::FindAttachment(std::string_view name) const {
  for (const auto& a : attachments_)
    if (a.name == name) return &a;
  return nullptr;
}

void SkeletonData::AddAttachment(Attachment a) {
  // Empty lists agree with each other, so an attachment without a mesh passes.
  const bool valid = a.uvs.size() == a.vertices.size() && a.triangles.size() % 3 == 0 &&
                     std::all_of(a.triangles.begin(), a.triangles.end(), [&](int t) {
                       return t >= 0 && static_cast<std::size_t>(t) < a.vertices.size();
                     });
  if (!valid) throw std::invalid_argument("attachment \"" + a.name + "\" has a mesh whose lists do not agree");
  attachments_.push_back(std::move(a));
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

// An unknown animation and an unknown event both give nullopt. If the event occurs several times,
// the sorted list yields its earliest time.
std::optional<float> SkeletonData::FindEventTime(std::string_view animation, std::string_view event) const {
  const Animation* a = FindAnimation(animation);
  if (!a) return std::nullopt;
  for (const auto& e : a->events)
    if (e.name == event) return e.time;
  return std::nullopt;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string_view json, std::string& error) {
  error.clear();
  simdjson::dom::parser parser;
  // simdjson reads past the end of its input in blocks, so the text is copied into a buffer with
  // spare bytes.
  simdjson::padded_string padded(json);
  element root;
  if (auto code = parser.parse(padded).get(root)) {
    error = std::string("skeleton data is not valid JSON: ") + simdjson::error_message(code);
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  Reader reader{error};
  if (!ReadDocument(reader, root, *data)) {
    // Reader wrote its message into this same string, so only the prefix is added.
    error = "skeleton data: " + error;
    return nullptr;
  }
  return data;
}

std::shared_ptr<SkeletonData> SkeletonData::FromFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "skeleton data: cannot open " + path;
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto data = FromJson(text.str(), error);
  // The parts add up to, for example, "skeleton data: animations[0].duration is not a number
  // (hero.json)".
  if (!data) error += " (" + path + ")";
  return data;
}

}  // namespace engine
