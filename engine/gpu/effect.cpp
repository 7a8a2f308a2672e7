/*
 * Parses the text of an effect into numbered parameters and the GLSL of two stages, and stores the
 * values set later. Parse hands each line to a Reader, which remembers the current section and
 * adds to that section's code; a parameter line becomes both an entry in the list and a uniform
 * declaration. In the end the declarations and the shared code go in front of each stage's own
 * code. The setters find a parameter by its position in the list.
 */
#include "engine/gpu/effect.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/host/text.h"

namespace gpu {
namespace {

using Type = Effect::Type;

struct TypeName {
  std::string_view name;
  Type type = Type::kUnused;
};
constexpr std::array<TypeName, 7> kTypeNames = {{{"float", Type::kFloat},
                                                 {"vec3", Type::kVec3},
                                                 {"vec4", Type::kVec4},
                                                 {"mat4", Type::kMatrix},
                                                 {"bool", Type::kBool},
                                                 {"sampler2D", Type::kTexture},
                                                 {"samplerCube", Type::kCubeTexture}}};

enum Section { kParameters, kShared, kVertex, kPixel, kSectionCount };
constexpr std::array<std::string_view, kSectionCount> kHeadings = {"[parameters]", "[shared]", "[vertex]", "[pixel]"};

// Takes the text up to the first of the separators off the front.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
  const std::string_view front = text.substr(0, text.find_first_of(separators));
  // The separator is dropped too. When there is none, front is the whole text, and the bound keeps
  // remove_prefix from running past the end.
  text.remove_prefix(std::min(text.size(), front.size() + 1));
  return front;
}

std::string_view TakeWord(std::string_view& text) {
  // Several blanks may stand between two words; without trimming first, the second blank would
  // yield an empty word.
  text = Trim(text);
  return TakeUntil(text, " \t");
}

bool ApplySamplerOption(std::string_view option, Sampler& sampler) {
  if (option == "quick") {
    sampler.nearestLevel = true;
    sampler.lodBias = -1;
  } else if (option == "clamp") {
    sampler.addressU = sampler.addressV = Address::kClamp;
  } else if (option == "point") {
    sampler.minFilter = sampler.magFilter = Filter::kPoint;
  } else {
    return false;
  }
  return true;
}

// Gathers the sections of a file, line by line.
struct Reader {
  bool Read(std::string_view line, int number) {
    const std::string_view content = Trim(line.substr(0, line.find("//")));
    if (const auto heading = std::find(kHeadings.begin(), kHeadings.end(), content); heading != kHeadings.end()) {
      section = static_cast<Section>(heading - kHeadings.begin());
      // So that the compiler's messages count lines as the file does.
      code[*section] += Format("#line %d\n", number + 1);
      return true;
    }
    // Before the first heading only blank lines and comments are accepted.
    if (!section) return content.empty();
    if (section == kParameters) return content.empty() || ReadParameter(content);
    // The whole line goes in, even a blank one or a comment, because each line of the file must
    // add one line here for the count begun by #line to hold.
    code[*section].append(line).push_back('\n');
    return true;
  }

  bool ReadParameter(std::string_view words) {
    // The entry is added before anything is checked, so that "unused" takes up a number as well. A
    // line that fails leaves a partly filled entry, which does no harm since Parse then gives up
    // the whole reader.
    Effect::Parameter& parameter = parameters.emplace_back();
    if (words == "unused") return true;
    const std::string_view typeName = TakeWord(words);
    const auto type = std::find_if(kTypeNames.begin(), kTypeNames.end(), [&](auto& t) { return t.name == typeName; });
    parameter.name = TakeWord(words);
    if (type == kTypeNames.end() || parameter.name.empty()) return false;
    parameter.type = type->type;
    parameter.sampler = {.minFilter = Filter::kLinear, .magFilter = Filter::kLinear, .mipmaps = true};
    code[kParameters].append("uniform ").append(typeName).append(" " + parameter.name + ";\n");

    // Each texture parameter gets a texture unit of its own when drawing, and Bindings tracks just
    // kMaxTextures of them. A seventeenth texture makes its line fail.
    if (parameter.IsTexture() && ++textureCount > Effect::kMaxTextures) return false;
    // Options may be combined, as in "sampler2D scene clamp point". Any word after the name of a
    // parameter that is no texture is an error.
    while (!words.empty())
      if (!parameter.IsTexture() || !ApplySamplerOption(TakeWord(words), parameter.sampler)) return false;
    return true;
  }

  std::optional<Section> section;
  std::array<std::string, kSectionCount> code;
  std::vector<Effect::Parameter> parameters;
  int textureCount = 0;
};

Effect::Parameter* Find(std::vector<Effect::Parameter>& parameters, int index) {
  return index >= 0 && static_cast<size_t>(index) < parameters.size() ? &parameters[index] : nullptr;
}

}  // namespace

std::unique_ptr<Effect> Effect::Parse(std::string_view text, std::string& error) {
  Reader reader;
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = TakeUntil(text, "\n");
    if (reader.Read(line, number)) continue;
    error = ::Format("line %d is not understood: %s", number, std::string(Trim(line)).c_str());
    return nullptr;
  }
  const auto& code = reader.code;
  // A heading puts a #line into its section's code at once, so empty code means that the heading
  // never came.
  if (code[kVertex].empty() || code[kPixel].empty()) {
    error = "an effect needs a [vertex] and a [pixel] section";
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<Effect> effect(new Effect);
  effect->parameters = std::move(reader.parameters);
  effect->vertexCode = code[kParameters] + code[kShared] + code[kVertex];
  effect->pixelCode = code[kParameters] + code[kShared] + code[kPixel];
  return effect;
}

// Given fewer values than the parameter holds, the rest keep what they had.
void Effect::SetFloats(int index, std::span<const float> values) {
  if (Parameter* parameter = Find(parameters, index))
    std::copy_n(values.begin(), std::min(values.size(), parameter->value.size()), parameter->value.begin());
}

void Effect::SetMatrix(int index, const Matrix& matrix) {
  // The rows are copied as they lie in memory; Send relies on this order when it asks for a
  // transpose. The array has room for 16 floats, so Matrix must not grow beyond that.
  if (Parameter* parameter = Find(parameters, index)) std::memcpy(parameter->value.data(), &matrix, sizeof matrix);
}

void Effect::SetTexture(int index, std::shared_ptr<const Texture> texture) {
  Parameter* parameter = Find(parameters, index);
  // A flat texture for a cube parameter, or the reverse, is accepted here;
  // EffectPrograms::BindTextures puts white in its place.
  if (parameter && parameter->IsTexture()) parameter->texture = std::move(texture);
}

void Effect::ClearTextures() {
  for (Parameter& parameter : parameters) parameter.texture = nullptr;
}

}  // namespace gpu
