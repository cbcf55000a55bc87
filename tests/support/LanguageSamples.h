#pragma once

#include <array>

namespace tests {

// One line in each language the game ships, for checks that text draws without missing glyphs.
struct LanguageSample {
    const char* language;
    const char* text;
};

inline constexpr std::array<LanguageSample, 12> kLanguageSamples{{
    {"en", "Build towers and hold the pass: wave 12/30"},
    {"zh", "建造防御塔，守住关口：金木水火土，阴阳"},
    {"zhtw", "建造防禦塔，守住關口：陰陽與五行"},
    {"ja", "タワーを建てて峠を守れ。陰陽と五行"},
    {"ko", "타워를 세워 길목을 지켜라: 음양과 오행"},
    {"th", "สร้างหอคอยเพื่อป้องกันช่องเขา"},
    {"ar", "ابنِ الأبراج لتحمي الممر"},
    {"ru", "Стройте башни, чтобы удержать перевал"},
    {"vi", "Xây tháp để giữ con đèo: ngũ hành, âm dương"},
    {"de", "Baue Türme und halte den Pass – größer, stärker"},
    {"fr", "Construisez des tours, défendez le col à côté"},
    {"tr", "Kuleler inşa et, geçidi koru: ğüşıöç İ"},
}};

} // namespace tests
