/*
 * Turns the JSON of an object tree into TemplateNode values, tolerating bad parts. Parse reads one
 * node and calls itself for the children, while ReadMember and ParseComponent handle single
 * members and components. All of them share the ReadContext, whose field path PathPart lengthens
 * and restores so that a problem names the place it was found. The bits in `given` separate a
 * member that was read from one left at its default.
 */
#include "engine/data/TemplateNode.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/data/Fields.hpp"

namespace engine {
namespace {
// Deeper trees than this are refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// Adds one part to the context's field path for the length of a scope. Scopes must nest, because
// the destructor cuts the path back to the length it had on entry, which also holds on early
// returns.
class PathPart {
 public:
  PathPart(ReadContext& ctx, std::string_view part) : ctx_(ctx), size_(ctx.fieldPath.size()) {
    // An index joins without a dot: "components", "[2]" and "type" make "components[2].type". The
    // part must not be empty, as its first character is read.
    if (!ctx.fieldPath.empty() && part.front() != '[') ctx.fieldPath += '.';
    ctx.fieldPath += part;
  }
  ~PathPart() { ctx_.fieldPath.resize(size_); }
  PathPart(const PathPart&) = delete;
  PathPart& operator=(const PathPart&) = delete;

 private:
  ReadContext& ctx_;
  std::size_t size_;
};

// False means either that the member is absent or that ReadValue refused it; callers that must
// tell these apart look at the JSON again.
template <class T>
bool ReadMember(const nlohmann::json& in, std::string_view name, T& value, ReadContext& ctx) {
  const auto it = in.find(name);
  if (it == in.end()) return false;
  PathPart part(ctx, name);
  return ReadValue(*it, value, ctx);
}

void ParseComponent(const nlohmann::json& in, std::vector<TemplateComponent>& out, ReadContext& ctx) {
  if (!in.is_object()) {
    ctx.Problem(std::string("a component is an object, got ") + detail::JsonKindName(in));
    return;
  }
  TemplateComponent c;
  if (!ReadMember(in, "type", c.type, ctx) || c.type.empty()) {
    // Only an absent type is reported here; one that is present has already gone through ReadValue
    // with the same context.
    if (!in.contains("type")) ctx.Problem("a component needs a \"type\"");
    return;
  }
  ReadMember(in, "id", c.id, ctx);
  ReadMember(in, "enabled", c.enabled, ctx);
  if (const auto it = in.find("fields"); it != in.end()) {
    if (it->is_object()) {
      // The fields are kept as raw JSON, since reading them needs the component's type
      // information, which parsing does not look up.
      c.fields = *it;
    } else {
      PathPart part(ctx, "fields");
      ctx.Problem(std::string("expected an object, got ") + detail::JsonKindName(*it));
    }
  }
  out.push_back(std::move(c));
}
}  // namespace

std::size_t TemplateNode::CountObjects() const {
  std::size_t n = 1;
  for (const auto& c : children) n += c.CountObjects();
  return n;
}

bool TemplateNode::Parse(const nlohmann::json& in, TemplateNode& out, ReadContext& ctx, int depth) {
  if (!in.is_object()) {
    ctx.Problem(std::string("an object node is a JSON object, got ") + detail::JsonKindName(in));
    return false;
  }
  // The root has depth 0, so depth 64 is still read and 65 is refused. The refused node is left
  // out of its parent, which itself stays valid.
  if (depth > kMaxDepth) {
    ctx.Problem("objects are nested too deeply");
    return false;
  }
  if (ReadMember(in, "name", out.name, ctx)) out.given |= kName;
  if (ReadMember(in, "tag", out.tag, ctx)) out.given |= kTag;
  // A non-empty string is kept as a layer name; everything else goes through the number read
  // below. Both forms set kLayer, and a filled layerName tells them apart.
  if (const auto l = in.find("layer");
      l != in.end() && l->is_string() && !l->get_ref<const std::string&>().empty()) {
    out.layerName = l->get<std::string>();
    out.given |= kLayer;
  } else if (l != in.end()) {
    // Read into a local so that a bad number never reaches the node: 32 is reported, and the layer
    // stays 0 with kLayer clear.
    int layer = out.layer;
    if (ReadMember(in, "layer", layer, ctx)) {
      if (layer < 0 || layer > 31) {
        PathPart part(ctx, "layer");
        ctx.Problem("a layer is from 0 to 31, got " + std::to_string(layer));
      } else {
        out.layer = layer;
        out.given |= kLayer;
      }
    }
  }
  if (ReadMember(in, "active", out.active, ctx)) out.given |= kActive;
  ReadMember(in, "id", out.id, ctx);
  ReadMember(in, "template", out.templatePath, ctx);

  if (const auto t = in.find("transform"); t != in.end()) {
    PathPart part(ctx, "transform");
    if (!t->is_object()) {
      ctx.Problem(std::string("expected an object, got ") + detail::JsonKindName(*t));
    } else {
      if (ReadMember(*t, "position", out.position, ctx)) out.given |= kPosition;
      if (ReadMember(*t, "rotation", out.rotation, ctx)) {
        // A readable rotation wins, and euler is looked at only without one. Degrees become
        // radians first: [0, 90, 0] is a quarter turn about y.
        out.given |= kRotation;
      } else if (glm::vec3 euler{0.0f}; ReadMember(*t, "euler", euler, ctx)) {
        out.rotation = glm::quat(glm::radians(euler));
        out.given |= kRotation;
      }
      if (ReadMember(*t, "scale", out.scale, ctx)) out.given |= kScale;
    }
  }

  if (const auto cs = in.find("components"); cs != in.end()) {
    PathPart part(ctx, "components");
    if (!cs->is_array()) {
      ctx.Problem(std::string("expected a list, got ") + detail::JsonKindName(*cs));
    } else {
      for (std::size_t i = 0; i < cs->size(); ++i) {
        PathPart index(ctx, detail::IndexSuffix(i));
        ParseComponent((*cs)[i], out.components, ctx);
      }
    }
  }
  if (const auto ch = in.find("children"); ch != in.end()) {
    PathPart part(ctx, "children");
    if (!ch->is_array()) {
      ctx.Problem(std::string("expected a list, got ") + detail::JsonKindName(*ch));
    } else {
      out.children.reserve(ch->size());
      for (std::size_t i = 0; i < ch->size(); ++i) {
        PathPart index(ctx, detail::IndexSuffix(i));
        TemplateNode child;
        // Each child starts from a fresh node, and one that fails is dropped without losing its
        // siblings.
        if (Parse((*ch)[i], child, ctx, depth + 1)) out.children.push_back(std::move(child));
      }
    }
  }
  return true;
}

}  // namespace engine
