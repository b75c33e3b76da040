#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A material made at run time for one renderer, on a shader named as the content names shaders.
// Every sprite starts on its own material of the default sprite shader; the drawing treats the
// default shader as plain tinted sprite drawing.
class Material {
public:
    static constexpr std::string_view kDefaultSpriteShader = "Sprites/Default";

    Material() : shaderName(kDefaultSpriteShader) {}
    explicit Material(std::string shader) : shaderName(std::move(shader)) {}

    const std::string& ShaderName() const { return shaderName; }
    bool operator==(const Material&) const = default;

private:
    std::string shaderName;
};

}  // namespace engine
