/*
 * Gives code compile-time names for table keys, to be passed to
 * LocalizationController::GetLocalizedString. The value, not the constant's name, is what gets
 * matched: against the whole key cell, ignoring case but counting spaces and punctuation. A value
 * that differs from the table in those still compiles, but the lookup logs an error and shows the
 * key itself. The views point at string literals, so they can be kept for as long as the program
 * runs.
 */
#pragma once
#include <array>
#include <string_view>

namespace orvane::common {

// Localisation keys the code asks for by name (the table's key column;
// "adress" is spelt as the table has it).
struct StringKeys {
  static constexpr std::string_view Play = "Play";
  // Separate from LVL below: the two are different keys and can have different texts.
  static constexpr std::string_view Level = "Level";
  // Underscores in a constant's name mostly stand for spaces in its key, since a C++ name can't
  // contain them.
  static constexpr std::string_view Main_Character_Name = "Main Character Name";
  static constexpr std::string_view Social = "Social";
  static constexpr std::string_view Settings = "Settings";
  // Lower case as written, though a table cell "Male" would match as well. It doesn't match
  // "female", because the lengths must be equal.
  static constexpr std::string_view male = "male";
  static constexpr std::string_view female = "female";
  static constexpr std::string_view Enter_name = "Enter name";
  // Here the underscore belongs to the key itself, unlike in Enter_name above; writing a space
  // would look for another row.
  static constexpr std::string_view Enter_text = "Enter_text";
  static constexpr std::string_view Customize = "Customize";
  static constexpr std::string_view Attributes = "Attributes";
  static constexpr std::string_view Skills = "Skills";
  static constexpr std::string_view Facebook = "Facebook";
  static constexpr std::string_view Twitter = "Twitter";
  static constexpr std::string_view More_Games = "More Games";
  static constexpr std::string_view Quality_Level = "Quality Level";
  static constexpr std::string_view very_low = "very low";
  // Whole cells are compared, so this doesn't pick up the row for "very low", whichever comes
  // first in the table.
  static constexpr std::string_view low = "low";
  static constexpr std::string_view medium = "medium";
  static constexpr std::string_view high = "high";
  static constexpr std::string_view very_high = "very high";
  static constexpr std::string_view Sound = "Sound";
  static constexpr std::string_view Music = "Music";
  static constexpr std::string_view Log_In = "Log In";
  static constexpr std::string_view Experience = "Experience";
  static constexpr std::string_view Hunted_animals = "Hunted animals";
  static constexpr std::string_view Killed_enemies = "Killed enemies";
  static constexpr std::string_view Account = "Account";
  static constexpr std::string_view LVL = "LVL";
  // The name is longer than the key, which is just "Name"; any other use of that key shares this
  // row and its translation.
  static constexpr std::string_view SkillName = "Name";
  static constexpr std::string_view SkillDescription = "Description";
  // The exclamation mark is part of the key, so the table's cell needs it too.
  static constexpr std::string_view MaxLevel = "Max Level!";
  // Correcting the spelling here alone would break the match; the table's key has to change
  // together with it.
  static constexpr std::string_view Please_Enter_Valid_Email = "Please enter valid email adress";
  // The key stops before any number, and the lookup fills in none: it returns the cell's text with
  // only its line breaks replaced.
  static constexpr std::string_view Password_Must_Be = "Password must be at least";
  static constexpr std::string_view Password_Can_Contain = "Password can contain only letters";
  // The key says "Passwords" although the constant's name has the singular, so don't derive one
  // from the other.
  static constexpr std::string_view Password_Do_Not_Match = "Passwords do not match";
  static constexpr std::string_view This_User_Already_Exists = "This user already exists";
  static constexpr std::string_view Successfully_Logged_In = "Successfully logged in";
  static constexpr std::string_view Successfully_Created_Account = "Successfully created account";
  // A key added after this one also belongs in kAll, with the array size raised to match. More
  // entries than the size fail to compile, but fewer compile and leave empty views at the end,
  // which SearchForKey reports as an empty key. The list has to stay below the constants, since
  // its initialiser can only use members declared before it.
  static constexpr std::string_view You_Have_Been_Successfully_Logged_Out =
      "You have been successfully logged out";

  // Every key above, for tools that offer keys.
  static constexpr std::array<std::string_view, 40> kAll = {Play,
                                                            Level,
                                                            Main_Character_Name,
                                                            Social,
                                                            Settings,
                                                            male,
                                                            female,
                                                            Enter_name,
                                                            Enter_text,
                                                            Customize,
                                                            Attributes,
                                                            Skills,
                                                            Facebook,
                                                            Twitter,
                                                            More_Games,
                                                            Quality_Level,
                                                            very_low,
                                                            low,
                                                            medium,
                                                            high,
                                                            very_high,
                                                            Sound,
                                                            Music,
                                                            Log_In,
                                                            Experience,
                                                            Hunted_animals,
                                                            Killed_enemies,
                                                            Account,
                                                            LVL,
                                                            SkillName,
                                                            SkillDescription,
                                                            MaxLevel,
                                                            Please_Enter_Valid_Email,
                                                            Password_Must_Be,
                                                            Password_Can_Contain,
                                                            Password_Do_Not_Match,
                                                            This_User_Already_Exists,
                                                            Successfully_Logged_In,
                                                            Successfully_Created_Account,
                                                            You_Have_Been_Successfully_Logged_Out};
};

}  // namespace orvane::common
