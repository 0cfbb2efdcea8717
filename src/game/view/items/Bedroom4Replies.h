/*
 * Holds the lines that the books, the skull, the snake and the fairy-tale book say in
 * Bedroom4Items.cpp. Each Reply gives English first, then Spanish. The skull and the snake choose
 * between two sets by their status: the plain lines before the snake is known to be harmless, and
 * the _PICKABLE and _IDENTIFIED ones after it. A line from the wrong set would contradict what the
 * player has learned.
 */
#pragma once
// The literal lines of the bedroom wall with the snake ("room_4").
#include "view/Reply.h"

namespace Bedroom4Replies {
inline constexpr Reply BOOKS_LOOK{"Three copies of the same classic novel. Someone really loved it.",
                                  "Tres ejemplares de la misma novela clásica. A alguien le encantaba."};
inline constexpr Reply SKULL_LOOK{"A skull. The snake's last meal? It still looks hungry.",
                                  "Una calavera. ¿La última cena de la serpiente? Sigue con hambre."};
inline constexpr Reply SKULL_LOOK_PICKABLE{"A plastic skull. Just an ornament, after all.",
                                           "Una calavera de plástico. Un simple adorno, al final."};
// Said while the skull's status is anything but "pickable"; the handler then returns and nothing
// is picked up.
inline constexpr Reply SKULL_TAKE{"Not while that snake is guarding it.",
                                  "No mientras esa serpiente la esté cuidando."};
inline constexpr Reply SKULL_TAKE_PICKABLE{"You take the skull. The snake couldn't care less.",
                                           "Agarrás la calavera. A la serpiente le da lo mismo."};
inline constexpr Reply SNAKE_LOOK{"A snake. It looks dangerous, and it won't stop staring at you.",
                                  "Una serpiente. Parece peligrosa, y no te saca los ojos de encima."};
inline constexpr Reply SNAKE_LOOK_IDENTIFIED{"A corn snake. The book says it's harmless and only eats mice.",
                                             "Una serpiente del maíz. El libro dice que es inofensiva."};
// Shared by taking and using the snake before it is identified, so it must read well as a refusal
// of both.
inline constexpr Reply SNAKE_REFUSE{"Touch a snake that might be venomous? Far too dangerous.",
                                    "¿Tocar una serpiente que capaz es venenosa? Demasiado peligroso."};
inline constexpr Reply SNAKE_TAKE_IDENTIFIED{"You pick up the snake. It coils round your arm, friendly.",
                                             "Agarrás la serpiente. Se te enrosca en el brazo, muy mimosa."};
inline constexpr Reply SNAKE_USE_IDENTIFIED{"You pet the snake. Smooth, and surprisingly warm.",
                                            "Acariciás la serpiente. Suavecita, y tibia, quién diría."};
inline constexpr Reply SNAKE_TALK{"So, snake... what do you eat, exactly? Not people, I hope.",
                                  "Che, serpiente... ¿qué comés, exactamente? Gente no, espero."};
// Talking counts for the animal check with either talk line, so the choice affects only the text.
inline constexpr Reply SNAKE_TALK_IDENTIFIED{"Who's a good snake? You are! Yes, you are!",
                                             "¿Quién es una serpiente buena? ¡Vos! ¡Sí, vos!"};
// The inner quotation marks are part of the shown text and need their backslashes. This line goes
// with the change to "identified", so it has to tell the player that the snake is harmless.
inline constexpr Reply SNAKE_BOOK1{"\"Corn snakes are harmless and eat only small rodents.\" Phew!",
                                   "\"Las serpientes del maíz son inofensivas: solo comen roedores.\" ¡Uf!"};
// Said whether or not the snake is identified; the knife changes nothing and is not used up.
inline constexpr Reply SNAKE_KNIFE{"You're not going to hurt a poor snake. No way.",
                                   "No le vas a hacer daño a una pobre serpiente. De ninguna manera."};
// This line and BOOK2_TAKE are handed to the TakenOnceItem constructor rather than said by a
// handler of the book.
inline constexpr Reply BOOK2_LOOK{"A book of fairy tales. Once upon a time...",
                                  "Un libro de cuentos de hadas. Había una vez..."};
inline constexpr Reply BOOK2_TAKE{"You take the book of fairy tales.", "Agarrás el libro de cuentos de hadas."};
}  // namespace Bedroom4Replies
