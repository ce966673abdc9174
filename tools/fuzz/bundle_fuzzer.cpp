/*
 * Reads the input as a bundle and paints each sprite that loads; only a std::runtime_error counts
 * as a refusal.
 */
#include "entry.h"
#include "platform/io/bundle.h"

void Fuzz(std::string_view input) {
    try {
        const Bundle bundle = Bundle::FromBytes(input);
        for (const std::string& name : bundle.Names()) {
            if (const SpritePtr sprite = bundle.Load<Sprite>(name)) sprite->texture->Paint();
        }
    } catch (const std::runtime_error&) {
        return;  // refused
    }
}
