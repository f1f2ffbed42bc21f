// The browser build's tests, in headless Chromium (make test-web runs them through run.sh):
//
//   node web_test.mjs --browser PATH --repo DIR [--only NAME]
//
// DIR is the checkout, with the browser build in build/web, the native game at build/pello, the content
// server at build/content_server; screenshots go to build/web-test/. Each test gets pages of its own
// (a fresh profile: its own storage), the page server with the sample content on the same origin, and
// prints what it checked; the exit status is 0 only when every check passed.
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { crc32 } from 'node:zlib';

import { launchChromium } from '../chromium.mjs';
import { startServer } from '../serve.mjs';

const run = promisify(execFile);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kSeededRun = ['no-render', 'autoplay', 'seed=7', 'fixed-dt=0.016667', 'runs=2', 'summary'];
// The phone the screenshots and taps are made on: the game fills it, drawn at 640 x 1385.
const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// Where the buttons are on that phone, as fractions of its screen (from the game's layout).
const kAt = {
  homeStart: [0.5, 0.635],
  homeMoreGames: [0.204, 0.943],
  alertNo: [0.538, 0.55],
  moreGamesClose: [0.928, 0.148],
  pauseContinue: [0.5, 0.49],
  jump: [0.5, 0.45],
  resultShare: [0.266, 0.69],
  resultMoreGames: [0.733, 0.69],
  shareFacebook: [0.5, 0.81],
  shareClose: [0.895, 0.135],
};
const kFrameLog = '/tmp/frames.txt';

function parseArgs(args) {
  const options = {};
  for (let i = 0; i < args.length; i += 2) {
    const [flag, value] = [args[i], args[i + 1]];
    if (value === undefined) throw new Error(`${flag} needs a value`);
    if (flag === '--browser') options.browser = value;
    else if (flag === '--repo') options.repo = value;
    else if (flag === '--only') options.only = value;
    else throw new Error(`unknown flag ${flag}`);
  }
  if (!options.browser || !options.repo) throw new Error('usage: web_test.mjs --browser PATH --repo DIR [--only NAME]');
  return options;
}

class Checks {
  constructor() {
    this.failed = 0;
  }
  that(ok, what, detail = '') {
    console.log(`  ${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : ': ' + detail}`);
    if (!ok) this.failed++;
    return ok;
  }
  equal(actual, expected, what) {
    const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
    return this.that(a === e, what, `got ${a}, expected ${e}`);
  }
}

function withoutFrameMs(summary) {
  if (!summary) return summary;
  const { frameMs, ...rest } = summary;
  return rest;
}

// A page of its own storage, its console kept (and printed once a test fails), its dialogs accepted.
async function openPage(context, { phone = false } = {}) {
  const page = await context.newPage();
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.text()));
  page.on('pageerror', (error) => page.consoleLines.push(`page error: ${error.message}`));
  page.on('dialog', (dialog) => {
    page.consoleLines.push(`dialog: ${dialog.message()}`);
    dialog.accept();
  });
  if (phone) await page.setViewport(kPhone);
  return page;
}

async function waitFor(page, test, timeoutMs, ...args) {
  try {
    await page.waitForFunction(test, { timeout: timeoutMs, polling: 100 }, ...args);
    return true;
  } catch {
    return false;
  }
}

const ended = (page, timeoutMs) => waitFor(page, () => window.pello && window.pello.exitStatus !== null, timeoutMs);

// The game's state in its last frame, from its frame log ("PLAY/HOME"), or '' before there is one.
async function gameState(page) {
  return page.evaluate((file) => {
    try {
      const lines = Module.FS.readFile(file, { encoding: 'utf8' }).trim().split('\n');
      return lines[lines.length - 1].split(' ')[1] ?? '';
    } catch {
      return '';
    }
  }, kFrameLog);
}

async function waitForState(page, wanted, timeoutMs) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if ((await gameState(page)) === wanted) return true;
    await sleep(100);
  }
  return false;
}

const tap = (page, [x, y]) => page.touchscreen.tap(x * kPhone.width, y * kPhone.height);
const click = (page, [x, y]) => page.mouse.click(x * kPhone.width, y * kPhone.height);

// The page as a hidden tab sees itself, and back: what the browser tells the page when the player
// switches away and back.
async function setHidden(page, hidden) {
  await page.evaluate((hide) => {
    if (hide) {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    } else {
      delete document.visibilityState;
      delete document.hidden;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

const query = (flags) => '?' + flags.join('&');

// --- the tests ---

async function seededSessionAndReload({ browser, repo, url }, check) {
  const contentServer = `${url}cdn/html5-common/`;
  const data = await mkdtemp(path.join(tmpdir(), 'pello-native-'));
  let native;
  try {
    const args = ['--no-render', '--autoplay', '--seed', '7', '--fixed-dt', '0.016667', '--runs', '2', '--summary',
                  '--data-dir', data, '--content-server', contentServer];
    const { stdout } = await run(path.join(repo, 'build/pello'), args, { timeout: 120000 });
    native = JSON.parse(stdout.trim().split('\n').pop());
  } finally {
    await rm(data, { recursive: true, force: true });
  }
  check.that(native.netRequests > 0 && native.netFailures === 0 && native.ourGamesListed > 0 && native.bannerShown > 0,
             'the native session read the feeds and pictures of the same server', JSON.stringify(native));

  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(url + query(kSeededRun));
  check.that(await ended(page, 120000), 'the seeded session ended');
  const web = await page.evaluate(() => window.pello);
  check.equal(web.exitStatus, 0, 'its exit status');
  check.equal(withoutFrameMs(web.summary), withoutFrameMs(native), 'its summary is the native one, bar frameMs');
  check.that(requests.every((address) => address.startsWith(url)), 'every request went to the page\'s own site',
             requests.filter((address) => !address.startsWith(url)).join(' '));
  check.equal(await page.evaluate(async () => {
    const script = document.createElement('script');
    script.textContent = 'window.inlineScriptRan = true;';
    document.body.appendChild(script);
    await new Promise((resolve) => setTimeout(resolve, 100));
    return window.inlineScriptRan === true;
  }), false, 'the page runs no script but its own files (its Content-Security-Policy)');

  await page.evaluate(() => window.pello.dataFolderWritten());
  await page.goto(url + query(['no-render', 'frames=2', 'summary']));
  check.that(await ended(page, 30000), 'the launch after the reload ended');
  const again = await page.evaluate(() => window.pello.summary);
  check.that(web.summary.bestScore > 0, 'the session made a best score');
  check.equal(again?.bestScore, web.summary.bestScore, 'the best score is kept across a reload');
  await context.close();
  return page;
}

async function tapsInKorean({ browser, url, shots }, check) {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await openPage(context, { phone: true });
  const downloads = await mkdtemp(path.join(tmpdir(), 'pello-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const shoot = (name) => page.screenshot({ path: path.join(shots, `${name}-ko.png`) });
  await page.goto(url + query(['language=ko', 'summary', `frame-log=${kFrameLog}`]));
  check.that(await waitForState(page, 'PLAY/HOME', 30000), 'the home screen came up');
  await sleep(3000);  // its buttons come in
  await shoot('home');
  const audio = () => page.evaluate(() => Module.SDL2?.audioContext?.state);
  const audioBefore = await audio();

  // The back key asks whether to leave; "no" (a mouse click) stays.
  await page.keyboard.press('Escape');
  await sleep(1000);
  await shoot('leave-alert');
  await click(page, kAt.alertNo);
  await sleep(800);
  // Headless Chromium sometimes lets a page's sound start without a gesture: what it was before is only told.
  check.equal(await audio(), 'running', `the sound plays after the first key or tap (${audioBefore} before it)`);

  await tap(page, kAt.homeMoreGames);
  await sleep(2500);
  await shoot('more-games');
  await tap(page, kAt.moreGamesClose);
  await sleep(1200);

  await tap(page, kAt.homeStart);
  check.that(await waitForState(page, 'PLAY/PLAY', 10000), 'a tap on START started a run');
  await sleep(1200);
  await shoot('play');
  await setHidden(page, true);
  await sleep(300);
  await setHidden(page, false);
  check.that(await waitForState(page, 'PLAY/PAUSE', 3000), 'a hidden page paused the run');
  await sleep(800);
  await tap(page, kAt.pauseContinue);
  check.that(await waitForState(page, 'PLAY/PLAY', 3000), 'CONTINUE went on with the run');

  let over = false;
  for (let taps = 0; taps < 120 && !over; ++taps) {
    await tap(page, kAt.jump);
    await sleep(250);
    over = (await gameState(page)) === 'PLAY/GAMEOVER';
  }
  check.that(over, 'the jumps ended the run');
  await sleep(3000);
  await shoot('result');

  // Sharing copies the message and downloads the picture.
  await tap(page, kAt.resultShare);
  await sleep(2000);
  await tap(page, kAt.shareFacebook);
  await sleep(1500);
  await shoot('share');
  const copied = await page.evaluate(() => navigator.clipboard.readText().catch((error) => String(error)));
  check.that(copied.includes('http://pello.example/download'), 'the share copied its message and link', copied);
  const files = await readdir(downloads);
  check.that(files.length === 1 && /^pello-\d+-\d{4}-\d\d-\d\d\.png$/.test(files[0]), 'the share picture was downloaded',
             files.join(' '));
  await rm(downloads, { recursive: true, force: true });
  await tap(page, kAt.shareClose);
  await sleep(1000);

  await tap(page, kAt.resultMoreGames);
  await sleep(2500);
  await tap(page, kAt.moreGamesClose);
  await sleep(1000);

  await page.evaluate(() => Module._engine_quit());
  check.that(await ended(page, 10000), 'the page ended the session as closing a window does');
  const summary = await page.evaluate(() => window.pello.summary);
  check.equal(summary?.alerts, { EXIT_GAME: 1 }, 'the leave alert was shown once');
  check.equal(summary?.resultShown, 1, 'the result screen was shown');
  check.equal(summary?.deaths?.length, 1, 'one run was played');
  check.equal(summary?.ourGamesListed, 4, 'the more-games list was opened from the result');
  check.equal(summary?.opened, [], 'no tap left the game');
  await context.close();
  return page;
}

async function oneTabAtATime({ browser, url }, check) {
  const context = await browser.createBrowserContext();
  const first = await openPage(context);
  await first.goto(url + query(['no-render', 'frames=100000']));
  await waitFor(first, () => window.pello.firstFrameMs !== null, 30000);
  const second = await openPage(context);
  await second.goto(url + query(['no-render', 'frames=2', 'summary']));
  check.that(await ended(second, 15000), 'a second tab of the game ended');
  check.equal(await second.evaluate(() => window.pello.exitStatus), 1, 'its exit status');
  check.that(second.consoleLines.some((line) => /in use|another/i.test(line)), 'it said the data folder is in use',
             second.consoleLines.join(' | '));
  check.equal(await first.evaluate(() => window.pello.exitStatus), null, 'the first tab plays on');
  await context.close();
  return second;
}

async function feedPastItsCap({ browser, url }, check, server) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  // With a window, so that the log's lines are not left out.
  await page.goto(url + query(['frames=240', 'summary', `content-server=${url}endless/cdn/html5-common/`]));
  check.that(await ended(page, 60000), 'the session ended');
  const summary = await page.evaluate(() => window.pello.summary);
  check.that(summary?.netFailures > 0, 'the feeds failed', JSON.stringify(summary));
  check.that(page.consoleLines.some((line) => line.includes('Response larger than 1048576 bytes')),
             'a feed failed as past its 1 MB cap', page.consoleLines.join(' | '));
  const sent = Math.max(0, ...server.endlessSent);
  check.that(sent > 0 && sent < 4 * 1048576, 'the transfer was stopped soon past the cap, though no length was given',
             `${sent} bytes sent`);
  await context.close();
  return page;
}

async function notIsolated({ browser, repo }, check) {
  const { url, close } = await startServer(path.join(repo, 'build/web'), 0, () => {}, { isolation: false });
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  try {
    await page.goto(url);
    const shown = await waitFor(page, () => !document.getElementById('message').hidden, 10000);
    const text = await page.evaluate(() => document.getElementById('message').textContent);
    check.that(shown && /cross-origin isolation/.test(text), 'a page without cross-origin isolation says so', text);
  } finally {
    await context.close();
    close();
  }
  return page;
}

async function badQuery({ browser, url }, check) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  await page.goto(url + query(['no-render', 'frames=2', 'seed=-1']));
  check.that(await ended(page, 20000), 'a query the command line refuses ends the program');
  check.equal(await page.evaluate(() => window.pello.exitStatus), 2, 'with the status of a bad command line');
  check.that(page.consoleLines.some((line) => line.startsWith('pello: ') && line.includes('--seed')),
             'and says why on the console', page.consoleLines.join(' | '));
  check.that(await page.evaluate(() => !document.getElementById('message').hidden), 'and on the page');
  await context.close();
  return page;
}

// The replay file with one tap of its first run a frame later, about halfway through its inputs; the
// rest is left as it was, the checksum made anew. The file: PLRY, the version, the run count, then the
// run's start (seed, drawn, step, carry, width, height), its input count and inputs (the frames since
// the one before, doubled, plus one and a byte when not a jump), and a CRC-32 of all before it last.
function withATapMoved(file) {
  let at = 4;
  const varint = () => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = file[at++];
      value += (byte & 0x7f) * 2 ** shift;
      if (byte < 0x80) return value;
    }
  };
  const encoded = (value) => {
    const bytes = [];
    for (; value >= 0x80; value = Math.floor(value / 128)) bytes.push((value % 128) | 0x80);
    return [...bytes, value];
  };
  varint(), varint();        // the version, the run count
  at += 8, varint(), at += 16, varint(), varint();  // the start
  const count = varint();
  const inputs = [];         // [where, coded value, end]
  for (let i = 0; i < count; ++i) {
    const where = at, coded = varint();
    if (coded & 1) ++at;
    inputs.push([where, coded, at]);
  }
  // A jump with time after it before the next input, which then comes a frame sooner.
  const tap = inputs.findIndex(([, coded], i) => i >= count / 2 && i + 1 < count && !(coded & 1) && inputs[i + 1][1] >= 2);
  if (tap < 0) throw new Error('the replay has no tap to move');
  const [[where, coded], [, nextCoded, nextEnd]] = [inputs[tap], inputs[tap + 1]];
  const nextByte = nextCoded & 1 ? [file[nextEnd - 1]] : [];
  const body = Buffer.concat([file.subarray(0, where), Buffer.from([...encoded(coded + 2), ...encoded(nextCoded - 2), ...nextByte]),
                              file.subarray(nextEnd, file.length - 4)]);
  const checksum = Buffer.alloc(4);
  checksum.writeUInt32LE(crc32(body));
  return Buffer.concat([body, checksum]);
}

// The page's summary of a replay served from the test's own site (the replays route).
async function replayedInPage(browser, url, name, flags = ['no-render', 'summary']) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(url + query([`replay=${name.includes('//') ? name : 'replays/' + name}`, ...flags]));
  const done = await ended(page, 120000);
  const { exitStatus, summary } = await page.evaluate(() => window.pello);
  await context.close();
  return { page, done, exitStatus, summary, requests };
}

async function replays({ browser, repo, url }, check, server) {
  const golden = path.join(repo, 'tests/replay/golden');
  const endings = (await readFile(path.join(golden, 'endings.txt'), 'utf8')).trim().split('\n').map((line) => line.split(' '));
  const files = (await readdir(golden)).filter((name) => name.endsWith('.replay')).sort();
  check.equal(endings.map(([name]) => name).sort(), files, 'endings.txt names every golden replay');
  let page;
  for (const [name, hash] of endings) {
    server.replays[name] = await readFile(path.join(golden, name));
    const web = await replayedInPage(browser, url, name);
    page = web.page;
    check.that(web.done && web.exitStatus === 0 && web.summary?.replay?.ok === true, `${name} played as recorded in the page`,
               JSON.stringify([web.exitStatus, web.summary?.replay]));
    check.equal(web.summary?.replay?.hash, hash, `${name} ended with its hash`);
  }

  // A bot's run recorded natively, replayed natively and in the page, against the same content server.
  const folder = await mkdtemp(path.join(tmpdir(), 'pello-replay-'));
  const pello = (...args) => run(path.join(repo, 'build/pello'), [...args, '--content-server', `${url}cdn/html5-common/`],
                                 { timeout: 120000 }).catch((error) => error);
  try {
    const recorded = path.join(folder, 'bot.replay');
    await pello('--no-render', '--autoplay', '--seed', '7', '--fixed-dt', '0.016667', '--runs', '1', '--record', recorded,
                '--summary', '--data-dir', path.join(folder, 'recorded'));
    const replayed = await pello('--replay', recorded, '--no-render', '--summary', '--data-dir', path.join(folder, 'replayed'));
    const native = JSON.parse(replayed.stdout.trim().split('\n').pop());
    check.that(native.replay?.ok === true, 'the native run replays natively', JSON.stringify(native.replay));
    server.replays['bot.replay'] = await readFile(recorded);
    const web = await replayedInPage(browser, url, 'bot.replay');
    page = web.page;
    check.equal(web.exitStatus, 0, 'it replays in the page');
    check.equal(withoutFrameMs(web.summary), withoutFrameMs(native), 'to the native replay\'s summary, bar frameMs');

    const edited = path.join(folder, 'edited.replay');
    server.replays['edited.replay'] = withATapMoved(await readFile(recorded));
    await writeFile(edited, server.replays['edited.replay']);
    check.equal((await pello('--replay', edited, '--no-render', '--data-dir', path.join(folder, 'edited'))).code, 3,
                'with a tap moved it ends with status 3 natively');
    const moved = await replayedInPage(browser, url, 'edited.replay', ['no-render']);
    page = moved.page;
    check.equal(moved.exitStatus, 3, 'and in the page');
    check.that(page.consoleLines.some((line) => line.includes('edited.replay') && line.includes('does not play as recorded')),
               'which says why', page.consoleLines.join(' | '));
  } finally {
    await rm(folder, { recursive: true, force: true });
  }

  // Another site's replay is never fetched, though this server would give it: the program finds no file.
  const elsewhere = `${url.replace('127.0.0.1', 'localhost')}replays/bot.replay`;
  const foreign = await replayedInPage(browser, url, elsewhere, ['no-render']);
  page = foreign.page;
  check.equal(foreign.exitStatus, 2, 'a replay of another site is refused');
  check.that(foreign.requests.every((address) => address.startsWith(url)), 'without a request to it',
             foreign.requests.filter((address) => !address.startsWith(url)).join(' '));
  return page;
}

const TESTS = {
  'seeded-session': seededSessionAndReload,
  'taps-in-korean': tapsInKorean,
  'one-tab': oneTabAtATime,
  'feed-cap': feedPastItsCap,
  'not-isolated': notIsolated,
  'bad-query': badQuery,
  replays,
};

// A feed server that never stops sending and gives no length; how much each answer got out is kept.
function endlessRoute(server) {
  server.endlessSent = [];
  return (request, response) => {
    response.writeHead(200, { 'Content-Type': 'application/json', 'Cross-Origin-Resource-Policy': 'same-origin' });
    const index = server.endlessSent.push(0) - 1;
    const chunk = Buffer.alloc(64 * 1024, 0x20);
    const timer = setInterval(() => {
      if (server.endlessSent[index] >= 64 * 1048576) return response.end();
      response.write(chunk);
      server.endlessSent[index] += chunk.length;
    }, 5);
    response.on('close', () => clearInterval(timer));
  };
}

// The replay files a test put in server.replays, by name.
function replaysRoute(server) {
  server.replays = {};
  return (request, response) => {
    const file = server.replays[decodeURIComponent(request.url.split('?')[0].slice('/replays/'.length))];
    response.writeHead(file ? 200 : 404, { 'Content-Type': 'application/octet-stream', 'Cross-Origin-Resource-Policy': 'same-origin' });
    response.end(file);
  };
}

async function main() {
  const { browser: executablePath, repo, only } = parseArgs(process.argv.slice(2));
  const shots = path.join(repo, 'build/web-test');
  await mkdir(shots, { recursive: true });
  const server = {};
  const routes = {
    '/endless/': endlessRoute(server),
    '/replays/': replaysRoute(server),
    // No start-of-run banner over the home screen the taps go to: its feed is not found.
    '/cdn/html5-common/GameBanner.json': (request, response) => {
      response.writeHead(404, { 'Cross-Origin-Resource-Policy': 'same-origin' });
      response.end();
    },
  };
  const names = only ? [only] : Object.keys(TESTS);
  const browser = await launchChromium(executablePath);
  let failed = 0;
  try {
    console.log(`web tests: ${await browser.version()}`);
    for (const name of names) {
      if (!TESTS[name]) throw new Error(`no test ${name}`);
      // The banner's feed is only left out for the taps.
      const testRoutes = name === 'taps-in-korean' ? routes : { '/endless/': routes['/endless/'], '/replays/': routes['/replays/'] };
      const { url, close } = await startServer(path.join(repo, 'build/web'), 0, () => {}, {
        routes: testRoutes,
        content: { server: path.join(repo, 'build/content_server'), folder: path.join(repo, 'content') },
      });
      console.log(`${name}:`);
      const check = new Checks();
      const start = Date.now();
      let page;
      try {
        page = await TESTS[name]({ browser, repo, url, shots }, check, server);
      } catch (error) {
        check.that(false, 'the test ran to its end', error.stack);
      } finally {
        close();
      }
      if (check.failed && page) console.log('  its page said:\n    ' + page.consoleLines.slice(-40).join('\n    '));
      console.log(`  ${check.failed ? 'FAILED' : 'passed'} in ${((Date.now() - start) / 1000).toFixed(1)} s`);
      failed += check.failed ? 1 : 0;
    }
  } finally {
    await browser.close();
  }
  console.log(failed ? `web tests: ${failed} of ${names.length} FAILED` : `web tests: all ${names.length} passed; screenshots in ${shots}`);
  process.exit(failed ? 1 : 0);
}

// A signal ends the run the usual way, so the servers it started go with it.
for (const signal of ['SIGINT', 'SIGTERM']) process.once(signal, () => process.exit(130));

main().catch((error) => {
  console.error(`web tests: ${error.stack}`);
  process.exit(2);
});
