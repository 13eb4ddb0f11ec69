/// The administrator password is kept as a salted hash, sized to fit a user record's name.
#pragma once

#include <string>
#include <string_view>

namespace sonavo {

/// 16 bytes of fresh salt and 24 of Argon2id hash.
std::string HashPassword(std::string_view password);

bool PasswordMatches(std::string_view password, std::string_view stored);

}  // namespace sonavo
