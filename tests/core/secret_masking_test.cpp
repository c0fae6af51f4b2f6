/*
 * Runs MaskSecrets over pairs of a text and its expected form: token values are starred out, also
 * in nested JSON or a text cut short, while empty and null ones stay.
 */
#include "core/logging/secret_masking.h"

#include <gtest/gtest.h>

namespace mm {
namespace {

TEST(SecretMasking, HidesTokensAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"token":"abc","name":"Ann"})", R"({"token":"***","name":"Ann"})"},
      {R"({"session_token": "abc"})", R"({"session_token": "***"})"},
      {R"({"payload":"{\"token\":\"abc\"}"})", R"({"payload":"{\"token\":\"***\"}"})"},
      {R"(cut short {"token":"ab)", R"(cut short {"token":"***)"},
      {"at url: http://x/p?access_token=abc&w=2", "at url: http://x/p?access_token=***&w=2"},
      {"echo 0123456789abcdef.", "echo ***."},
      {R"({"token":"","fb_token":null})", R"({"token":"","fb_token":null})"},
      {"missing or unknown token", "missing or unknown token"},
  };
  for (const auto& [text, masked] : cases) {
    // The second argument is a secret to hide wherever it stands, as in the echo case, which names
    // no token.
    EXPECT_EQ(MaskSecrets(text, "0123456789abcdef"), masked);
  }
}

}  // namespace
}  // namespace mm
