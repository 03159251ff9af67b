#!/usr/bin/env node
'use strict';
// The chat server of Quimbo Dungeon.

const http = require('node:http');
const { parseArgs } = require('node:util');
const { Server } = require('socket.io');
const { Rooms } = require('./rooms');

const USAGE = `Usage: node server.js [--host ADDRESS] [--port N] [--capacity N]
  --host      where to listen; default 127.0.0.1 (0.0.0.0 lets other computers in)
  --port      default 7350; 0 takes a free one
  --capacity  most players in a room; default 100
  --fd N      for the game itself: serve this listening socket, and end when standard input closes`;

// Far more than a game ever sends, or leaves unread.
const FLOOD_WINDOW_MS = 10000;
const MOST_PACKETS_PER_WINDOW = 100;
const MOST_UNREAD_PACKETS = 1000;

/** Hangs up on a client that floods or does not read; either would fill the server's memory. */
function watch(connection) {
  let windowStart = performance.now();
  let packets = 0;
  connection.on('packet', () => {
    if (performance.now() - windowStart > FLOOD_WINDOW_MS) [windowStart, packets] = [performance.now(), 0];
    if (++packets > MOST_PACKETS_PER_WINDOW) connection.close(true);
  });
  connection.on('packetCreate', () => {
    if (connection.writeBuffer.length > MOST_UNREAD_PACKETS) connection.close(true);
  });
}

function readOptions() {
  try {
    const names = ['host', 'port', 'capacity', 'fd'];
    const { values } = parseArgs({ options: Object.fromEntries(names.map((name) => [name, { type: 'string' }])) });
    const options = { host: '127.0.0.1', port: '7350', capacity: '100', ...values };
    if (!/^\d+$/.test(options.port) || Number(options.port) > 65535) throw new Error('--port must be 0 to 65535');
    if (!/^[1-9]\d*$/.test(options.capacity)) throw new Error('--capacity must be a positive number');
    return options;
  } catch (error) {
    console.error(`${error.message}\n${USAGE}`);
    process.exit(2);
  }
}

const options = readOptions();
const rooms = new Rooms(Number(options.capacity));
const server = http.createServer((request, response) => response.writeHead(404).end());
const io = new Server(server, {
  allowEIO3: true, // the protocol that the game speaks
  transports: ['websocket'],
  serveClient: false,
  pingInterval: 10000,
  maxHttpBufferSize: 16 * 1024,
});
io.engine.on('connection', watch);
io.on('connection', (socket) => rooms.accept(socket));

server.on('error', (error) => {
  console.error(`Chat server: ${error.message}`);
  process.exit(1);
});
if (options.fd) {
  server.listen({ fd: Number(options.fd) });
  process.stdin.on('end', () => process.exit(0)).resume();
} else {
  server.listen(Number(options.port), options.host, () => {
    console.log(`Chat server listening on ${options.host}:${server.address().port}`);
  });
}
