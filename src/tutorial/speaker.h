#pragma once

namespace zorvers {

/// Who speaks a tutorial line. The member's name is the folder of the voice clips.
enum class Speaker { Boy, Girl, Goblin1, Goblin2, Witch, Salesman, Jester, Grandma };

}  // namespace zorvers
