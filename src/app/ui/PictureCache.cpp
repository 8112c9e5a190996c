/*
 * Supplies HUD pictures by name, drawing them in code or taking them from the emoji font. Texture
 * is the cached way in: on a miss it calls Paint, uploads the surface and remembers the GL name.
 * Paint tries the hand, the egg and the speaker first and treats whatever is left as a reaction,
 * which EmojiOf turns into an emoji. Texture and the destructor need the GL context to be current,
 * and the font has to be opened and closed while SDL_ttf is running.
 */
#include "app/ui/PictureCache.h"

#include <cctype>
#include <cmath>

#include "app/ui/Canvas.h"

namespace app::ui {
namespace {

using glm::vec2;
using glm::vec4;

// Works byte by byte. The cast to unsigned char matters because tolower is undefined for negative
// values, which UTF-8 bytes become where char is signed.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

SDL_Surface* Hand() {
    Canvas c(200, 240);
    const vec4 outline{0.2f, 0.15f, 0.12f, 1}, glove{1, 0.98f, 0.94f, 1}, cuff{0.3f, 0.55f, 0.95f, 1};
    // A gloved hand pointing down and to the left, at what it shows.
    for (int pass = 0; pass < 2; ++pass) {
        // The whole hand is drawn twice, first 7 units fatter in the outline colour and then at
        // its true size. The finger, for example, has radius 27 and then 20. Outlining each part
        // in turn would leave dark lines where the fingers meet the palm.
        const float o = pass == 0 ? 7.0f : 0.0f;
        const vec4 col = pass == 0 ? outline : glove;
        c.Capsule({70, 200}, {95, 120}, 20 + o, col);                 // pointing finger
        c.RoundRect({85 - o, 70 - o}, {175 + o, 150 + o}, 30 + o, col);  // palm
        c.Capsule({105, 140}, {112, 160}, 16 + o, col);
        c.Capsule({130, 142}, {136, 160}, 16 + o, col);
        c.Capsule({155, 138}, {158, 155}, 15 + o, col);
        c.Capsule({90, 100}, {62, 80}, 16 + o, col);  // thumb
    }
    // The cuff comes after both glove passes so that it covers the lower edge of the hand shapes;
    // its blue part is inset by 6 units to leave a rim.
    c.RoundRect({95, 20}, {185, 75}, 14, outline);
    c.RoundRect({101, 26}, {179, 69}, 10, cuff);
    return c.ToSurface();
}

SDL_Surface* EggIcon() {
    Canvas c(200, 220);
    // Two ellipses, the inner one 6 units smaller each way, make the shell and its outline. The
    // spots and the half-transparent highlight must follow, or the shell would hide them.
    c.Ellipse({100, 125}, {72, 92}, {0.2f, 0.15f, 0.12f, 1});
    c.Ellipse({100, 125}, {66, 86}, {0.98f, 0.93f, 0.8f, 1});
    c.Ellipse({80, 105}, {14, 10}, {0.55f, 0.8f, 0.45f, 1});
    c.Ellipse({125, 150}, {18, 13}, {0.55f, 0.8f, 0.45f, 1});
    c.Ellipse({115, 75}, {10, 8}, {0.55f, 0.8f, 0.45f, 1});
    c.Ellipse({78, 95}, {10, 22}, {1, 1, 1, 0.6f});
    return c.ToSurface();
}

// The keeper who speaks to the player: an old dragon-keeper in a green coat. Each of the figure's animations
// ("3" welcome, "4" surprise, "5" wonder) has its own pose.
SDL_Surface* Speaker(const std::string& pose) {
    Canvas c(360, 560);
    const vec4 ink{0.18f, 0.14f, 0.12f, 1}, coat{0.25f, 0.55f, 0.35f, 1}, skin{0.98f, 0.82f, 0.68f, 1}, beard{0.96f, 0.96f, 0.96f, 1},
        hat{0.55f, 0.35f, 0.2f, 1};
    // Later shapes cover earlier ones, so the order is body, arms, head, beard, face and hat. Each
    // part is an ink shape with a slightly smaller coloured one over it.
    c.Triangle({180, 190}, {40, 555}, {320, 555}, ink);
    c.Triangle({180, 200}, {50, 548}, {310, 548}, coat);
    // Poses other than "3" and "4", unknown ones included, fall through to the hand on the chin.
    const bool welcome = pose == "3", surprise = pose == "4";
    // Arms: a wave for the welcome, both up for the surprise, a hand on the chin for the wonder.
    if (welcome) {
        c.Capsule({250, 330}, {320, 220}, 26, ink);
        c.Capsule({250, 330}, {320, 220}, 20, coat);
        c.Circle({322, 205}, 24, ink);
        c.Circle({322, 205}, 19, skin);
    } else if (surprise) {
        for (float side : {-1.0f, 1.0f}) {
            c.Capsule({180 + side * 70, 330}, {180 + side * 150, 230}, 26, ink);
            c.Capsule({180 + side * 70, 330}, {180 + side * 150, 230}, 20, coat);
            c.Circle({180 + side * 155, 215}, 24, ink);
            c.Circle({180 + side * 155, 215}, 19, skin);
        }
    } else {
        c.Capsule({230, 340}, {215, 265}, 26, ink);
        c.Capsule({230, 340}, {215, 265}, 20, coat);
    }
    c.Circle({180, 170}, 86, ink);
    c.Circle({180, 170}, 80, skin);
    c.Ellipse({180, 235}, {70, 60}, ink);
    c.Ellipse({180, 232}, {64, 56}, beard);
    // The chin hand is drawn apart from its arm because it has to lie over the beard, while the
    // arm stays behind it.
    if (!welcome && !surprise) {
        c.Circle({212, 258}, 22, ink);
        c.Circle({212, 258}, 17, skin);
    }
    // Eyes and mouth.
    const float eyeH = surprise ? 16.0f : 11.0f;
    c.Ellipse({150, 160}, {10, eyeH}, ink);
    c.Ellipse({210, 160}, {10, eyeH}, ink);
    c.Circle({153, 155}, 3.5f, {1, 1, 1, 1});
    c.Circle({213, 155}, 3.5f, {1, 1, 1, 1});
    if (surprise) c.Ellipse({180, 205}, {14, 18}, ink);
    else c.Arc({180, 190}, 24, 0.35f, 2.8f, 4, ink);
    c.Circle({180, 185}, 11, {0.95f, 0.6f, 0.5f, 1});
    c.RoundRect({70, 80}, {290, 104}, 12, ink);
    c.RoundRect({76, 84}, {284, 100}, 8, hat);
    c.RoundRect({112, 20}, {248, 92}, 22, ink);
    c.RoundRect({118, 26}, {242, 90}, 18, hat);
    c.RoundRect({118, 70}, {242, 84}, 2, {0.85f, 0.2f, 0.15f, 1});
    return c.ToSurface();
}

// A face for a reaction when the emoji font cannot draw one.
SDL_Surface* Face(const std::string& emoji) {
    Canvas c(128, 128);
    const vec4 ink{0.25f, 0.15f, 0.05f, 1};
    c.Circle({64, 64}, 60, {0.85f, 0.6f, 0.1f, 1});
    c.Circle({64, 64}, 56, {1.0f, 0.82f, 0.25f, 1});
    // Crying and angry share the sad mouth, and heart eyes replace the plain ones. Emoji outside
    // these three get plain eyes and a smile.
    const bool sad = emoji == "\U0001F622" || emoji == "\U0001F620", love = emoji == "\U0001F60D";
    if (love) {
        for (float x : {44.0f, 84.0f}) {
            // A heart is two circles side by side with a triangle pointing down beneath them.
            c.Circle({x - 6, 48}, 8, {0.9f, 0.1f, 0.3f, 1});
            c.Circle({x + 6, 48}, 8, {0.9f, 0.1f, 0.3f, 1});
            c.Triangle({x - 14, 51}, {x + 14, 51}, {x, 66}, {0.9f, 0.1f, 0.3f, 1});
        }
    } else {
        c.Ellipse({44, 50}, {7, 10}, ink);
        c.Ellipse({84, 50}, {7, 10}, ink);
    }
    if (sad) c.Arc({64, 100}, 22, 3.6f, 5.8f, 4, ink);
    else c.Arc({64, 70}, 26, 0.4f, 2.75f, 4.5f, ink);
    return c.ToSurface();
}

}  // namespace

// Tries three ways in turn: a name that already is an emoji, a known word anywhere in the name,
// and last a pick by hash. The result is therefore never empty.
std::string PictureCache::EmojiOf(const std::string& name) {
    // Bytes from 0xF0 up begin a four-byte UTF-8 sequence, the range the emoji in the table come
    // from.
    if (!name.empty() && static_cast<unsigned char>(name[0]) >= 0xF0) return name;  // the name is the emoji
    const std::string l = Lower(name);
    struct Entry {
        const char* word;
        const char* emoji;
    };
    // Matched from the top as parts of the lower-cased name, so the first hit wins when a name
    // contains two of the words. The stem "surpris" catches both "surprise" and "Surprised".
    static const Entry table[] = {
        {"love", "\U0001F60D"},  {"heart", "\U0001F60D"}, {"laugh", "\U0001F602"}, {"happy", "\U0001F604"},
        {"smile", "\U0001F604"}, {"joy", "\U0001F602"},   {"cry", "\U0001F622"},   {"sad", "\U0001F622"},
        {"angry", "\U0001F620"}, {"mad", "\U0001F620"},   {"sick", "\U0001F922"},  {"ill", "\U0001F912"},
        {"sleep", "\U0001F634"}, {"tired", "\U0001F634"}, {"cool", "\U0001F60E"},  {"wow", "\U0001F62E"},
        {"surpris", "\U0001F62E"}, {"yum", "\U0001F60B"}, {"eat", "\U0001F60B"},  {"scare", "\U0001F631"},
        {"fear", "\U0001F631"},  {"think", "\U0001F914"}, {"strong", "\U0001F4AA"}, {"star", "\U0001F929"},
    };
    for (const auto& e : table)
        if (l.find(e.word) != std::string::npos) return e.emoji;
    static const char* fallback[] = {"\U0001F604", "\U0001F60D", "\U0001F602", "\U0001F60B", "\U0001F929", "\U0001F62E"};
    // A 32-bit FNV-1a hash, so an unknown name gets the same emoji in each run and on each
    // platform. The name "a" hashes to 3826002220, which leaves 4 when divided by 6 and picks
    // U+1F929.
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : l) h = (h ^ ch) * 16777619u;
    return fallback[h % 6];
}

// A font that cannot be opened leaves emoji_ null, and Paint then draws faces instead.
PictureCache::PictureCache() {
    // The colour emoji font has one bitmap size.
    emoji_ = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109);
}

// Textures stored as 0 need no special case, since glDeleteTextures ignores that name.
PictureCache::~PictureCache() {
    for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture);
    if (emoji_) TTF_CloseFont(emoji_);
}

SDL_Surface* PictureCache::Paint(const std::string& name) {
    const std::string l = Lower(name);
    // Tested before the emoji, so a name with "hand" anywhere in it gives the tutorial hand.
    if (l == "hand" || l.find("tutorialhand") != std::string::npos || l.find("hand") != std::string::npos) return Hand();
    if (l == "egg") return EggIcon();
    // The prefix is 8 characters long, so "speaker:3" paints pose "3". The pose is cut from the
    // original name and keeps its case.
    if (l.rfind("speaker:", 0) == 0) return Speaker(name.substr(8));
    const std::string emoji = EmojiOf(name);
    if (emoji_) {
        if (SDL_Surface* glyph = TTF_RenderUTF8_Blended(emoji_, emoji.c_str(), SDL_Color{255, 255, 255, 255})) {
            // Texture uploads the pixels as bytes in R, G, B, A order, so the glyph is converted
            // to that layout. The glyph itself is freed whether or not the conversion works, and a
            // failure goes on to the painted face.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyph);
            if (rgba) return rgba;
        }
    }
    return Face(emoji);
}

GLuint PictureCache::Texture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    GLuint texture = 0;
    if (SDL_Surface* s = Paint(name)) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Surface rows may be padded, so GL is told the real row length in pixels, which is the
        // pitch divided by 4 bytes. It is global GL state and is set back to 0 below, or later
        // uploads would read their rows wrongly.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, s->pitch / 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s->w, s->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, s->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        // Has to follow the upload, and the mipmap filter set next depends on it: without the
        // smaller levels the texture would be incomplete.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        SDL_FreeSurface(s);
    }
    // A failure is stored as 0 too, so a picture that cannot be made is not tried again each
    // frame.
    textures_[name] = texture;
    return texture;
}

}  // namespace app::ui
