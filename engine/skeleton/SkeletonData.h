#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A named moment of an animation with its payload; what event callbacks receive.
struct SkeletonEvent {
  std::string name;
  float time = 0;  // seconds from the animation's start
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue{};
};

// What a skeleton can play: its animations with their durations and events, its skins
// and its bounds. Nothing is drawn, so bones, slots and timelines are left out; the data
// is immutable once built and shared between graphics.
//
// File format (UTF-8 JSON; every key optional except the names, unknown keys ignored):
//   {
//     "name": "unit_12",
//     "bounds": {"x": -60, "y": 0, "width": 120, "height": 210},   // setup-pose box
//     "default_mix": 0.2,                                           // seconds, >= 0
//     "skins": [{"name": "default", "attachments": {"face": "face_1"}}],
//     "animations": [
//       {"name": "action_l", "duration": 1.2,
//        "events": [{"name": "action", "time": 0.4, "int": 0, "float": 0.0, "string": ""}]}
//     ],
//     "slots": [{"name": "body", "attachment": "body"}],                 // in drawing order
//     "attachments": [
//       {"name": "body", "type": "region", "sprite": "unit_body",      // centre, size, degrees
//        "x": 0, "y": 105, "width": 120, "height": 210, "rotation": 0},
//       {"name": "cape", "type": "mesh", "sprite": "unit_cape",
//        "vertices": [x, y, ...], "uvs": [u, v, ...], "triangles": [0, 1, 2, ...]}  // uvs 0-1 in the sprite
//     ]
//   }
// Names are non-empty and unique within their list; durations are finite and >= 0;
// an event's time lies within its animation. Animations keep the file's order; events
// are ordered by time (ties keep the file's order).
class SkeletonData {
 public:
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEvent> events;
  };
  struct Skin {
    std::string name;
    std::map<std::string, std::string, std::less<>> attachments;  // slot -> attachment
  };
  // What is drawn: slots in order, each showing its skin's attachment, else its own.
  struct Slot {
    std::string name;
    std::string attachment;
  };
  struct Attachment {
    enum class Type { Region, Mesh };
    std::string name;
    Type type = Type::Region;
    std::string sprite;  // in the graphic's atlas; empty: the attachment's name
    // Region: centre, size and rotation in skeleton units.
    Rect rect;
    float rotation = 0;
    // Mesh: points in skeleton units, their texture coordinates in the sprite (0 to 1, from its
    // top left), and triangles as indices into them.
    std::vector<Vector2> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
  };
  static constexpr std::size_t kMaxMeshVertices = 65536;

  // Parses the format above; on failure answers null and says why in error.
  static std::shared_ptr<SkeletonData> FromJson(std::string_view json, std::string& error);
  static std::shared_ptr<SkeletonData> FromFile(const std::string& path, std::string& error);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Rect bounds() const { return bounds_; }
  void SetBounds(Rect bounds) { bounds_ = bounds; }
  float defaultMix() const { return defaultMix_; }
  void SetDefaultMix(float seconds) { defaultMix_ = seconds; }

  // Building in code; throws std::invalid_argument on what the file format rejects.
  Animation& AddAnimation(std::string name, float duration, std::vector<SkeletonEvent> events = {});
  Skin& AddSkin(std::string name, std::map<std::string, std::string, std::less<>> attachments = {});

  const Animation* FindAnimation(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  // The skin named "default", or null.
  const Skin* DefaultSkin() const { return FindSkin("default"); }
  // References stay valid while the data lives.
  const std::deque<Animation>& animations() const { return animations_; }
  const std::deque<Skin>& skins() const { return skins_; }
  const std::vector<Slot>& slots() const { return slots_; }
  const Attachment* FindAttachment(std::string_view name) const;
  // Building in code; throws std::invalid_argument for a mesh whose lists do not agree.
  void AddSlot(Slot slot) { slots_.push_back(std::move(slot)); }
  void AddAttachment(Attachment attachment);

  // The time of the first event (in time order) with that name, or none.
  std::optional<float> FindEventTime(std::string_view animation, std::string_view event) const;

 private:
  std::string name_;
  Rect bounds_;
  float defaultMix_ = 0;
  std::deque<Animation> animations_;
  std::deque<Skin> skins_;
  std::vector<Slot> slots_;
  std::vector<Attachment> attachments_;
};

}  // namespace engine
