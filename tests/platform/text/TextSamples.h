/*
 * Offers one shared table of sample lines, each beside its language code, for callers to walk in
 * order.
 */
#pragma once
// A line in each of the game's languages, for shaping and rendering checks.

#include <string>
#include <vector>

namespace pk::test {

struct TextSample {
    std::string language;
    std::string text;
};

// The table is built once, on the first call, even if threads race for it, and lives until the
// program ends, so references into it stay good.
inline const std::vector<TextSample>& TextSamples() {
    static const std::vector<TextSample> samples = {
        {"en", "Your turn: bid, win the trick, trump it!"},
        {"de", "Überstich! Du bist dran – Grüße aus Köln, ß"},
        {"es", "¡Tu turno! Baza, triunfo y año nuevo"},
        {"fr", "À vous : pli gagné, l’atout est cœur"},
        {"hi", "आपकी बारी है — क्षत्रिय ने ट्रम्प खेला"},
        {"in", "Giliran Anda, mainkan kartu truf"},
        {"it", "Tocca a te: è la tua mano, più prese"},
        {"pt", "Sua vez: ação, vitória e coração"},
        {"ar", "دورك الآن، العب ورقة رابحة"},
        {"bn", "আপনার পালা — ক্ষমা করুন, তাস খেলুন"},
        {"ur", "آپ کی باری ہے، پتا کھیلیں"},
        {"ne", "तपाईंको पालो — पत्ता खेल्नुहोस्"},
    };
    return samples;
}

}  // namespace pk::test
