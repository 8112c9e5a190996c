#pragma once
#include <map>
#include <string>

#include <glm/vec4.hpp>

namespace engine {

// A named set of shader properties: textures (by texture name), colours and floats, each under a property
// name such as "_Color", "_BumpMap" or "_Blend". A material is an asset: renderers and the scene's sky share
// one until a renderer asks for its own copy (Renderer::material()).
class Material {
public:
    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    std::string name;

    void SetTexture(const std::string& property, std::string texture) { textures_[property] = std::move(texture); }
    // The texture's name, or an empty text when the property holds none.
    std::string GetTexture(const std::string& property) const;
    bool HasTexture(const std::string& property) const { return textures_.count(property) != 0; }

    void SetColor(const std::string& property, const glm::vec4& value) { colors_[property] = value; }
    // Transparent black for a property never set, as a fresh shader property reads.
    glm::vec4 GetColor(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }

    // The main colour and picture most shaders have.
    glm::vec4 color() const { return HasColor("_Color") ? GetColor("_Color") : glm::vec4(1.0f); }
    void setColor(const glm::vec4& value) { SetColor("_Color", value); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }

    // Ordered by property name, so a front-end's description of a material is the same on every run.
    const std::map<std::string, std::string>& textures() const { return textures_; }
    const std::map<std::string, glm::vec4>& colors() const { return colors_; }
    const std::map<std::string, float>& floats() const { return floats_; }

private:
    std::map<std::string, std::string> textures_;
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
