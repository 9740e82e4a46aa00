#pragma once

// A gift or invitation received from a friend, as the backend reports it.
// Its fields come with the friends' gifts.
struct GiftsRecievedData {};
