/*
 * Draws a SceneFrame in a fixed order: lit models, the sky behind them, then shadow discs and
 * pictures blended on top. The models fill the depth buffer, and the later passes test against it
 * without writing to it. Meshes go to the GPU the first time they are drawn and stay there until
 * the renderer is destroyed. Each call needs the GL context that was current at construction, and
 * Draw sets the state it relies on and restores depth writing at its end.
 */
#include "app/render/SceneRenderer.h"

#include <cstddef>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace app::render {
namespace {

// Moves each vertex by its one bone first and by the model matrix second, so poses are in model
// space. Bone and surface arrive as floats, and adding 0.5 before the cut to int rounds them.
// vLocal is the position before both moves, which keeps the cracks fixed to the shell. The array
// of 12 bones must hold at least art::kBoneCount matrices.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aBone;
layout(location = 4) in float aSurface;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uBones[12];
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColor;
out vec3 vLocal;
flat out int vSurface;
void main() {
    mat4 bone = uBones[int(aBone + 0.5)];
    vec4 world = uModel * (bone * vec4(aPosition, 1.0));
    vWorld = world.xyz;
    vNormal = mat3(uModel) * mat3(bone) * aNormal;
    vColor = aColor;
    vLocal = aPosition;
    vSurface = int(aSurface + 0.5);
    gl_Position = uViewProjection * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColor;
in vec3 vLocal;
flat in int vSurface;
uniform vec4 uTint;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSun;
uniform vec3 uAmbient;
uniform float uNight;
uniform int uPointCount;
uniform vec4 uPointPosition[4];
uniform vec4 uPointColor[4];
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform float uCrack;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// Cracks run down from the top of the shell; every month of the egg adds one and lengthens the others.
float crackAt(vec3 p) {
    float angle = atan(p.z, p.x);
    float lines = 0.0;
    for (int i = 0; i < 8; ++i) {
        if (float(i) >= uCrack) break;
        float a = float(i) * 2.39996 - 3.14159;
        float reach = 1.95 - 0.16 * (uCrack - float(i)) - 0.25;
        if (p.y < reach) continue;
        float wiggle = 0.12 * sin(p.y * 23.0 + float(i) * 7.0) + 0.05 * sin(p.y * 57.0 + float(i));
        float d = abs(mod(angle - a - wiggle + 3.14159, 6.28318) - 3.14159);
        lines = max(lines, 1.0 - smoothstep(0.02, 0.06, d));
    }
    return lines;
}

void main() {
    vec3 n = normalize(vNormal);
    // Thin parts (wings, bunting) are seen from both sides: light the side that faces the camera.
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    vec3 base = vColor * uTint.rgb;
    if (vSurface == 3) {
        // Soft patches of lighter and darker ground, cheap enough for a software renderer.
        vec2 cell = abs(fract(vWorld.xz * vec2(0.055, 0.047) + vec2(0.0, 0.5 * floor(vWorld.x * 0.055))) - 0.5);
        base *= 0.92 + 0.16 * smoothstep(0.1, 0.45, max(cell.x, cell.y));
    }
    float crack = 0.0;
    if (vSurface == 1 && uCrack > 0.0) {
        crack = crackAt(vLocal);
        // The crack map bumps the shell: the light catches the edges of each crack.
        n = normalize(n + crack * 0.6 * normalize(vec3(vLocal.x, 0.0, vLocal.z)));
    }
    vec3 toEye = normalize(uEye - vWorld);
    // Sky light from above, and a soft fill from the player's side so a dragon's face never falls dark.
    vec3 light = uAmbient * (0.75 + 0.35 * n.y);
    light += uSunColor * uSun * max(dot(n, normalize(uSunDirection)), 0.0);
    light += vec3(0.28) * (1.0 - 0.6 * uNight) * max(dot(n, toEye), 0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 to = uPointPosition[i].xyz - vWorld;
        float d = length(to);
        float fall = clamp(1.0 - d / uPointPosition[i].w, 0.0, 1.0);
        light += uPointColor[i].rgb * uPointColor[i].a * 0.05 * fall * fall * (0.35 + 0.65 * max(dot(n, to / max(d, 0.001)), 0.0));
    }
    vec3 rimLight = vec3(0.25) * pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * (1.0 - 0.6 * uNight);
    vec3 color = base * light + rimLight * base;
    if (vSurface == 2) color = mix(base * light, base * 1.15, 0.5 + 0.5 * uNight);
    color = mix(color, vec3(0.16, 0.1, 0.06), crack * 0.85);
    float fog = clamp((length(uEye - vWorld) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    if (vSurface == 2) fog *= 0.4;
    fragColor = vec4(mix(color, uFogColor, fog), uTint.a);
}
)";

// Makes one triangle from the vertex number alone: (-1,-1), (3,-1) and (-1,3) cover the whole
// screen. Its depth lies just in front of the cleared value, so it passes where nothing was drawn
// and fails behind nearer models.
const char* kSkyVertex = R"(#version 330 core
out vec2 vClip;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vClip = p;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// Finds the view ray of a pixel by taking its near and far points back to world space, then
// colours it by its height. Clamping h to at least -0.2 keeps the cloud divisor h + 0.3 at 0.1 or
// more, so it never reaches zero. The star test passes for hashes from 0.9975 up, about one cell
// in 400.
const char* kSkyFragment = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uDayHorizon;
uniform vec3 uDayZenith;
uniform vec3 uNightHorizon;
uniform vec3 uNightZenith;
uniform float uBlend;
uniform vec3 uSunDirection;
uniform float uTime;
out vec4 fragColor;
float hash(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float h = clamp(dir.y, -0.2, 1.0);
    float up = pow(clamp(h, 0.0, 1.0), 0.6);
    vec3 day = mix(uDayHorizon, uDayZenith, up);
    vec3 sun = normalize(uSunDirection);
    float s = max(dot(dir, sun), 0.0);
    float s2 = s * s, s4 = s2 * s2, s12 = s4 * s4 * s4;
    day += vec3(1.0, 0.9, 0.7) * (smoothstep(0.9985, 0.9995, s) * 2.0 + s12 * 0.25);
    vec3 night = mix(uNightHorizon, uNightZenith, up);
    // Stars and the moon only once the night has begun: by day they would be shaded for nothing.
    if (uBlend > 0.01) {
        vec3 cell = floor(dir * 180.0);
        float star = step(0.9975, hash(cell)) * smoothstep(0.05, 0.3, h);
        star *= 0.6 + 0.4 * sin(uTime * 2.0 + hash(cell + 1.0) * 30.0);
        night += vec3(star);
        vec3 moonDir = normalize(vec3(-0.5, 0.55, 0.65));
        float m = dot(dir, moonDir);
        night += vec3(0.95, 0.95, 0.85) * smoothstep(0.9985, 0.9990, m);
        night += vec3(0.2, 0.25, 0.35) * pow(max(m, 0.0), 30.0) * 0.4;
    }
    // Clouds: soft bands that drift with time.
    float cloud = smoothstep(0.55, 0.8, 0.5 + 0.5 * sin(dir.x * 7.0 / (h + 0.3) + uTime * 0.02) * sin(dir.z * 5.0 / (h + 0.3) + 1.3));
    cloud *= smoothstep(0.02, 0.25, h);
    day = mix(day, vec3(1.0), cloud * 0.55);
    night = mix(night, uNightHorizon * 1.6, cloud * 0.3);
    fragColor = vec4(mix(day, night, uBlend), 1.0);
}
)";

// Spans a quad around uCentre. The corners run from -0.5 to 0.5, so uRight and uUp are its full
// width and height, and their directions decide whether it lies on the ground or faces the camera.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
void main() {
    vUv = aCorner + 0.5;
    gl_Position = uViewProjection * vec4(uCentre + uRight * aCorner.x + uUp * aCorner.y, 1.0);
}
)";

// The shadow disc is full up to 0.4 of the way from the centre to the quad's edge and fades to
// nothing at the edge. Pictures are sampled with v turned over, and nearly clear texels are
// dropped.
const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
uniform int uMode;  // 0 picture, 1 soft shadow disc
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        float d = length(vUv - 0.5) * 2.0;
        fragColor = vec4(0.0, 0.0, 0.0, uColor.a * (1.0 - smoothstep(0.4, 1.0, d)));
    } else {
        vec4 c = texture(uPicture, vec2(vUv.x, 1.0 - vUv.y)) * uColor;
        if (c.a < 0.02) discard;
        fragColor = c;
    }
}
)";

}  // namespace

// Any number without a case of its own, 1 included, gets the default sky. The horizon colours also
// serve as fog in Draw, so a change here recolours distant models too.
SceneRenderer::SkyColours SceneRenderer::SkyOf(int environment) {
    switch (environment) {
        case 2: return {{0.82f, 0.9f, 0.98f}, {0.45f, 0.62f, 0.88f}, {0.12f, 0.16f, 0.3f}, {0.02f, 0.03f, 0.1f}};
        case 3: return {{1.0f, 0.8f, 0.85f}, {0.75f, 0.55f, 0.85f}, {0.2f, 0.08f, 0.2f}, {0.05f, 0.02f, 0.1f}};
        case 4: return {{0.9f, 0.97f, 0.85f}, {0.5f, 0.78f, 0.95f}, {0.1f, 0.14f, 0.25f}, {0.02f, 0.04f, 0.12f}};
        case 5: return {{1.0f, 0.85f, 0.6f}, {0.35f, 0.6f, 0.95f}, {0.25f, 0.12f, 0.12f}, {0.05f, 0.03f, 0.1f}};
        case 6: return {{0.95f, 0.55f, 0.3f}, {0.35f, 0.2f, 0.45f}, {0.18f, 0.08f, 0.15f}, {0.03f, 0.01f, 0.06f}};
        default: return {{0.78f, 0.9f, 1.0f}, {0.3f, 0.55f, 0.92f}, {0.1f, 0.13f, 0.25f}, {0.01f, 0.02f, 0.08f}};
    }
}

// Compiles all three programs, so a GL context must be current, and a broken shader throws from
// here.
SceneRenderer::SceneRenderer(std::function<GLuint(const std::string&)> picture)
    : picture_(std::move(picture)),
      lit_(std::make_unique<GlProgram>(kLitVertex, kLitFragment)),
      sky_(std::make_unique<GlProgram>(kSkyVertex, kSkyFragment)),
      flat_(std::make_unique<GlProgram>(kFlatVertex, kFlatFragment)) {
    // The core profile refuses to draw without a bound vertex array, even for the sky, whose
    // shader reads no attributes.
    glGenVertexArrays(1, &emptyVao_);
    // Two triangles that form a square of side 1 around the origin, as kFlatVertex expects.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

// The GL context must still be current here and just after: the three programs are deleted when
// their unique_ptrs go, once this body has ended.
SceneRenderer::~SceneRenderer() {
    for (auto& [key, mesh] : gpu_) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Uploads a mesh once and finds it again by the address of its key, not by the text. The key must
// therefore keep its address, and a mesh changed after its first draw would still show its old
// vertices. The returned reference stays valid when the map grows, as unordered_map does not move
// its elements.
const SceneRenderer::GpuMesh& SceneRenderer::Upload(const MeshDraw& draw) {
    auto it = gpu_.find(draw.key);
    if (it != gpu_.end()) return it->second;
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    const auto& v = draw.mesh->vertices;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(art::Vertex)), v.data(), GL_STATIC_DRAW);
    // The five locations below must match the layout numbers in kLitVertex, and the offsets follow
    // art::Vertex.
    const GLsizei stride = sizeof(art::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(art::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(art::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(art::Vertex, color)));
    glEnableVertexAttribArray(3);
    // Bone and surface are passed as plain floats, which the vertex shader rounds back to whole
    // numbers.
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(art::Vertex, bone)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(art::Vertex, surface)));
    glBindVertexArray(0);
    // The count is in vertices: there is no index buffer, so every three vertices make a triangle.
    mesh.count = static_cast<GLsizei>(v.size());
    return gpu_.emplace(draw.key, mesh).first->second;
}

// The order of the passes matters: the sky and the blended quads need the finished depth of the
// models. The seconds only move the clouds and the twinkling of the stars.
void SceneRenderer::Draw(const SceneFrame& frame, int width, int height, double seconds) {
    glViewport(0, 0, width, height);
    const SkyColours sky = SkyOf(frame.environment);
    // Fog takes the horizon colour of the moment, so distant models fade into the sky behind them.
    const glm::vec3 fog = glm::mix(sky.dayHorizon, sky.nightHorizon, frame.skyBlend);
    glClearColor(fog.r, fog.g, fog.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 viewProjection = frame.projection * frame.view;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    lit_->Use();
    glUniformMatrix4fv(lit_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lit_->Uniform("uSunDirection"), 1, glm::value_ptr(frame.sunDirection));
    glUniform3fv(lit_->Uniform("uSunColor"), 1, glm::value_ptr(frame.sunColor));
    glUniform1f(lit_->Uniform("uSun"), frame.sunIntensity * 0.85f);
    // The night darkens the ambient light too, so the night lights are what shows the yard.
    const glm::vec3 ambient = frame.ambient * (1.6f - 1.1f * frame.skyBlend) + glm::vec3(0.08f);
    // The factor falls from 1.6 by day to 0.5 at full night. An ambient of 0.35 gives 0.35 * 1.6 +
    // 0.08 = 0.64 by day and 0.255 by night.
    glUniform3fv(lit_->Uniform("uAmbient"), 1, glm::value_ptr(ambient));
    glUniform1f(lit_->Uniform("uNight"), frame.skyBlend);
    glUniform3fv(lit_->Uniform("uEye"), 1, glm::value_ptr(frame.eye));
    glUniform3fv(lit_->Uniform("uFogColor"), 1, glm::value_ptr(fog));
    glUniform2f(lit_->Uniform("uFog"), frame.fogNear, frame.fogFar);
    // Lights that are off (the night lights by day) cost the shader nothing.
    std::vector<const PointLight*> lit;
    // The first four lit lights in scene order are taken, whatever their distance. Four is the
    // size of the arrays in kLitFragment, so both must change together.
    for (const PointLight& p : frame.points)
        if (p.intensity > 0.01f && lit.size() < 4) lit.push_back(&p);
    const int points = static_cast<int>(lit.size());
    glUniform1i(lit_->Uniform("uPointCount"), points);
    for (int i = 0; i < points; ++i) {
        const PointLight& p = *lit[static_cast<std::size_t>(i)];
        // GL finds an element of a uniform array by its indexed name, so each light looks up its
        // own two locations.
        const std::string at = "uPointPosition[" + std::to_string(i) + "]";
        const std::string colour = "uPointColor[" + std::to_string(i) + "]";
        // The fourth value is the distance at which the light has faded to zero, half as far again
        // as the range. The lower bound keeps the shader from dividing by zero.
        glUniform4f(lit_->Uniform(at.c_str()), p.position.x, p.position.y, p.position.z, std::max(p.range, 0.1f) * 1.5f);
        glUniform4f(lit_->Uniform(colour.c_str()), p.color.r, p.color.g, p.color.b, p.intensity);
    }
    const GLint model = lit_->Uniform("uModel"), tint = lit_->Uniform("uTint"), crack = lit_->Uniform("uCrack"),
                bones = lit_->Uniform("uBones");
    // The shader multiplies every vertex by a bone, so models without a pose get identity
    // matrices. They are built once and shared by all draws.
    static const art::Pose::Bones still = [] {
        art::Pose::Bones b;
        b.fill(glm::mat4(1.0f));
        return b;
    }();
    for (const MeshDraw& draw : frame.meshes) {
        // The mesh pointer must be set here; a mesh with no vertices is skipped before it takes up
        // any GL objects.
        if (draw.mesh->vertices.empty()) continue;
        const GpuMesh& mesh = Upload(draw);
        const auto& pose = draw.bones >= 0 ? frame.poses[static_cast<std::size_t>(draw.bones)] : still;
        // Sends the whole pose from its first matrix on, which needs the matrices to lie one after
        // another in memory.
        glUniformMatrix4fv(bones, art::kBoneCount, GL_FALSE, glm::value_ptr(pose[0]));
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(draw.model));
        glUniform4fv(tint, 1, glm::value_ptr(draw.tint));
        glUniform1f(crack, draw.crack);
        // Blending is switched on for a see-through model only and off again after each draw, so
        // the next one starts opaque.
        if (draw.tint.a < 0.999f) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindVertexArray(mesh.vao);
        glDrawArrays(GL_TRIANGLES, 0, mesh.count);
        glDisable(GL_BLEND);
    }

    // The sky last, at the far plane: only what no model covers is shaded twice over.
    glDisable(GL_BLEND);
    // The sky must leave the depth of the models as it is, since shadows and pictures are still
    // tested against it.
    glDepthMask(GL_FALSE);
    sky_->Use();
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(sky_->Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(sky_->Uniform("uDayHorizon"), 1, glm::value_ptr(sky.dayHorizon));
    glUniform3fv(sky_->Uniform("uDayZenith"), 1, glm::value_ptr(sky.dayZenith));
    glUniform3fv(sky_->Uniform("uNightHorizon"), 1, glm::value_ptr(sky.nightHorizon));
    glUniform3fv(sky_->Uniform("uNightZenith"), 1, glm::value_ptr(sky.nightZenith));
    glUniform1f(sky_->Uniform("uBlend"), frame.skyBlend);
    glUniform3fv(sky_->Uniform("uSunDirection"), 1, glm::value_ptr(frame.sunDirection));
    glUniform1f(sky_->Uniform("uTime"), static_cast<float>(seconds));
    glBindVertexArray(emptyVao_);
    // The three vertices come from no buffer: kSkyVertex works them out from their numbers.
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glDepthMask(GL_TRUE);

    // Soft shadows on the ground under creatures, eggs and fruit, then the pictures, both blended.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is tested but not written, so models hide the quads behind them while overlapping
    // quads do not cut holes in each other.
    glDepthMask(GL_FALSE);
    flat_->Use();
    glUniformMatrix4fv(flat_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(quadVao_);
    const GLint centre = flat_->Uniform("uCentre"), right = flat_->Uniform("uRight"), up = flat_->Uniform("uUp"),
                mode = flat_->Uniform("uMode"), colour = flat_->Uniform("uColor");
    glUniform1i(mode, 1);
    // Only the alpha counts in shadow mode: 0.35 by day, down to 0.175 at full night.
    glUniform4f(colour, 0, 0, 0, 0.35f * (1.0f - 0.5f * frame.skyBlend));
    for (const MeshDraw& draw : frame.meshes) {
        // A model with neither bones nor cracks casts no shadow once its mesh is over 4 units
        // tall. Posed and cracked ones skip this test but not the size test below. Both use the
        // mesh's own size, before the model matrix scales it.
        if (draw.bones < 0 && draw.crack <= 0.0f && draw.mesh->boundsMax.y - draw.mesh->boundsMin.y > 4.0f) continue;
        const glm::vec3 size = draw.mesh->boundsMax - draw.mesh->boundsMin;
        if (size.x > 6.0f || size.z > 8.0f) continue;  // the ground and scenery cast none
        // The middle of the mesh's footprint at local height 0, moved into the world, so an
        // off-centre mesh still has its shadow beneath it.
        const glm::vec3 at = glm::vec3(draw.model * glm::vec4((draw.mesh->boundsMin.x + draw.mesh->boundsMax.x) * 0.5f, 0,
                                                             (draw.mesh->boundsMin.z + draw.mesh->boundsMax.z) * 0.5f, 1));
        // The length of the matrix's first column is the scale along x, and it is used for both
        // directions of the disc.
        const float scale = glm::length(glm::vec3(draw.model[0]));
        // This is the full side of the quad, not a radius: a mesh 2 units wide at scale 1 gives
        // 1.2, so the shadow ends 0.6 from its centre.
        const float r = std::min(size.x, size.z) * scale * 0.6f;
        // Lifted a little so the disc does not flicker against ground at height 0, and never
        // placed below it.
        glUniform3f(centre, at.x, std::max(at.y, 0.0f) + 0.02f, at.z);
        glUniform3f(right, r, 0, 0);
        // The quad's second side runs along z instead of y, which lays it flat.
        glUniform3f(up, 0, 0, r);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glUniform1i(mode, 0);
    // The first two rows of the view matrix are the camera's right and up directions in the world.
    // Spanning a picture with them turns it to the camera.
    const glm::vec3 camRight = glm::vec3(glm::row(frame.view, 0));
    const glm::vec3 camUp = glm::vec3(glm::row(frame.view, 1));
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(flat_->Uniform("uPicture"), 0);
    for (const SpriteDraw& sprite : frame.sprites) {
        // An empty picture function and an unknown picture both give 0, and the sprite is left
        // out.
        const GLuint texture = picture_ ? picture_(sprite.picture) : 0;
        if (!texture) continue;
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform4fv(colour, 1, glm::value_ptr(sprite.color));
        glUniform3fv(centre, 1, glm::value_ptr(sprite.position));
        glUniform3fv(right, 1, glm::value_ptr(camRight * sprite.size.x));
        glUniform3fv(up, 1, glm::value_ptr(camUp * sprite.size.y));
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    // Depth writing must be on again before the next frame, because glClear leaves the depth
    // buffer untouched while it is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace app::render
