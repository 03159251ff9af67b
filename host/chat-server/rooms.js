'use strict';
// The chat's rooms. A room is named "app:domain:0001"; players meet only within one app and domain.

const LAST_CHANNEL = 9999;
const LONGEST_NAME = 64;
const LONGEST_LINE = 512;
const LONGEST_NUMBER = 12;

/** At most `limit` characters of what should be a string. */
function text(value, limit) {
  if (typeof value !== 'string') return '';
  // The game drops a line that holds half of a surrogate pair.
  return Array.from(value.slice(0, 2 * limit)).slice(0, limit).join('').replace(/\p{Surrogate}/gu, '\ufffd');
}

const roomName = (realm, channel) => `${realm}:${String(channel).padStart(4, '0')}`;

class Rooms {
  /** `capacity` is the most players in a room; the game leaves one that exceeds its own limit. */
  constructor(capacity) {
    this.capacity = capacity;
    this.members = new Map(); // room name -> Set of players
  }

  accept(socket) {
    const player = { socket, room: null };
    socket.on('join', (body) => this.join(player, body));
    socket.on('moveRoom', (body) => this.move(player, body));
    socket.on('chat', (body) => this.relay(player, body));
    socket.on('disconnect', () => this.leave(player));
  }

  join(player, body) {
    this.leave(player);
    player.realm = `${text(body?.appName, LONGEST_NAME)}:${text(body?.domain, LONGEST_NAME)}`;
    player.identity = { identifier: text(body?.identifier, LONGEST_NUMBER), name: text(body?.name, LONGEST_NAME) };
    let channel = 1;
    while (this.isFull(roomName(player.realm, channel))) channel++;
    this.enter(player, roomName(player.realm, channel));
  }

  /** A player who asks for a full or impossible room is told the one they are still in. */
  move(player, body) {
    if (!player.room) return;
    const channel = Number(text(body?.room, LONGEST_NUMBER));
    const wanted = roomName(player.realm, channel);
    const possible = Number.isInteger(channel) && channel >= 1 && channel <= LAST_CHANNEL && !this.isFull(wanted);
    const room = possible ? wanted : player.room;
    this.leave(player);
    this.enter(player, room);
  }

  /** The sender is who joined on this socket, whatever the line claims, and can send no operator's notice. */
  relay(player, body) {
    const msg = text(body?.msg, LONGEST_LINE);
    const { msgType, userGrade, msgId, avatar } = body?.metadata ?? {};
    if (!player.room || !msg || (msgType !== 'user' && msgType !== 'system')) return;
    const metadata = {
      userGrade: text(userGrade, LONGEST_NUMBER),
      msgType,
      msgId: text(msgId, LONGEST_NUMBER),
      avatar: text(avatar, LONGEST_NUMBER),
    };
    this.broadcast(player.room, 'chat', { ...player.identity, msg, metadata });
  }

  isFull(room) {
    return (this.members.get(room)?.size ?? 0) >= this.capacity;
  }

  enter(player, room) {
    if (!this.members.has(room)) this.members.set(room, new Set());
    const members = this.members.get(room).add(player);
    player.room = room;
    player.socket.emit('join', { room });
    player.socket.emit('members', { members: Array.from(members, (member) => member.identity) });
  }

  leave(player) {
    const { room } = player;
    if (!room) return;
    player.room = null;
    const members = this.members.get(room);
    members.delete(player);
    if (members.size === 0) this.members.delete(room);
    else this.broadcast(room, 'left', player.identity);
  }

  broadcast(room, event, body) {
    for (const member of this.members.get(room)) member.socket.emit(event, body);
  }
}

module.exports = { Rooms };
