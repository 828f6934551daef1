% =====================================================================
% PEÇAS COMUNS DO SINTAGMA VERBAL
%
% O que o SV usa e que não depende da sua estrutura: a leitura de um
% verbo, os auxiliares e os verbos de ligação, o objeto direto, a
% oração completiva, os predicativos e os adjuntos. A base (sv.pl) e as
% variantes do SV, que trocam só sv.pl, partilham estas regras.
% =====================================================================

% ---------------------------------------------------------------------
% Um verbo, numa forma que a oração permite, e os verbos que regem
% outro (auxiliar/2) ou pedem um predicativo (copula/1).
% ---------------------------------------------------------------------

verbo(Forma, Lema, t(Genero, Numero, Pessoa, Tempo)) -->
    [Forma],
    { \+ \+ palavra(Forma, _, v, _),        % sem verbo, distinct/2 nem começa
      distinct(Lema-Numero-Pessoa-Tempo,
               palavra(Forma, Lema, v, t(Genero, Numero, Pessoa, Tempo))) }.
% Uma palavra com um pronome pegado ("digame": enclise(digame, diga, me),
% fato do go.exe) é o verbo, e o pronome volta à frase, logo depois
% dele, como enclitico(me), para o grupo verbal o ler.
verbo(Forma, Lema, t(Genero, Numero, Pessoa, Tempo)), [enclitico(Pronome)] -->
    [Palavra],
    { enclise(Palavra, Forma, Pronome),
      distinct(Lema-Numero-Pessoa-Tempo,
               palavra(Forma, Lema, v, t(Genero, Numero, Pessoa, Tempo))) }.

% O infinitivo, também o pessoal ("orientou os produtores a negociarem",
% "para sairmos"): a forma pessoal só quando não é igual ao infinitivo.
infinitivo(Forma, Lema) -->
    verbo(Forma, Lema, t(_, _, _, Tempo)),
    { (   Tempo == inf
      ->  true
      ;   Tempo == infps,
          \+ palavra(Forma, _, v, t(_, _, _, inf))
      ) }.

% Com sujeito expresso, o verbo está no indicativo; sem ele, também no
% imperativo e no subjuntivo de ordem ("coma a sopa").
finito_permitido(Tempo, com_sujeito) :-
    memberchk(Tempo, [pri, pii, ifi, pmp, fti, cni]).
finito_permitido(Tempo, sem_sujeito) :-
    memberchk(Tempo, [pri, pii, ifi, pmp, fti, cni, imp, prs]).
% Numa oração subordinada, os tempos que a conjunção pede
% (oracoes_adverbiais.pl).
finito_permitido(Tempo, tempos(_, Tempos)) :-
    memberchk(Tempo, Tempos).

% Um verbo de fenômeno da natureza no singular não tem sujeito: "choveu
% muito ontem", não "o carro choveu". No plural, o sentido figurado tem
% um ("choveram críticas").
sujeito_admitido(Lema, Numero, Presenca) :-
    \+ ( Numero == sg,
         verbo_sem_sujeito(Lema),
         sujeito_expresso(Presenca) ).

% O mesmo vale para o verbo principal de um grupo ("vai chover", "deve
% ter chovido") e para o infinitivo que um verbo de aspecto rege com a
% sua preposição ("começou a chover", "parou de nevar"): "vai chover
% muito", não "o carro vai chover".
% O SP do infinitivo é o primeiro dos complementos ou, sem eles, dos
% adjuntos.
principal_admite_sujeito(Papel, Complementos, Adjuntos, Numero, Presenca) :-
    \+ ( Numero == sg,
         nonvar(Papel),
         Papel = pleno(Lema),
         sujeito_expresso(Presenca),
         (   Complementos = [_|_]
         ->  principal_sem_sujeito(Lema, Complementos)
         ;   principal_sem_sujeito(Lema, Adjuntos)
         ) ).

principal_sem_sujeito(Lema, _) :-
    verbo_sem_sujeito(Lema).
principal_sem_sujeito(Lema, [sp(p(Preposicao), SV)|_]) :-
    memberchk(Lema-Preposicao, [começar-a, passar-a, voltar-a, tornar-a,
                                continuar-a, parar-de, deixar-de, acabar-de,
                                cessar-de]),
    primeiro_verbo(SV, Forma),
    palavra(Forma, Infinitivo, v, t(_, _, _, inf)),
    verbo_sem_sujeito(Infinitivo), !.

sujeito_expresso(Presenca) :-
    (   Presenca == com_sujeito
    ->  true
    ;   nonvar(Presenca),
        Presenca = tempos(ComSujeito, _),
        ComSujeito == com_sujeito
    ).

% auxiliar(Lema, Forma): o verbo Lema rege um verbo nessa forma.
auxiliar(Lema, inf) :-
    memberchk(Lema, [ir, vir, poder, dever, querer, precisar, conseguir,
                     saber, costumar, tentar, pretender, deixar, desejar,
                     preferir, adorar, odiar, esperar, parecer, voltar,
                     resolver, decidir, prometer, aceitar, evitar, planejar,
                     procurar, merecer, ousar]).
% Verbos que regem um infinitivo sem preposição, frequentes no texto de
% jornal, também lado a lado com ele: "a lei permite reduzir os
% impostos", "disse ter visto o acidente", "mandou prender os suspeitos".
auxiliar(Lema, inf) :-
    memberchk(Lema, [permitir, visar, buscar, dizer, afirmar, garantir,
                     negar, admitir, alegar, declarar, reconhecer,
                     confessar, jurar, julgar, imaginar, acreditar,
                     necessitar, ameaçar, temer, mandar, lamentar,
                     almejar, objetivar, sonhar, recusar, pensar, propor,
                     sugerir, tencionar, planear, lograr, detestar]).
auxiliar(Lema, ger) :-
    memberchk(Lema, [estar, andar, continuar, ficar, ir, vir, seguir, viver]).
auxiliar(Lema, pp) :-
    memberchk(Lema, [ter, haver]).

copula(Lema) :-
    memberchk(Lema, [ser, estar, parecer, ficar, permanecer, continuar,
                     andar, 'tornar-se']).

% Os que nunca são verbos plenos.
so_copula(Lema) :-
    memberchk(Lema, [ser, estar, parecer, 'tornar-se']).

% ---------------------------------------------------------------------
% O pronome átono antes do verbo (o grupo verbal diz onde; a árvore é
% o gancho arvore_do_clitico/2, de clitico.pl na base). O caso diz o que ele completa:
%   acusativo (o, a, os, as): o objeto direto, que então não se repete
%       depois do verbo ("ela o viu", não "ela o viu o menino");
%   dativo (lhe, lhes): o objeto indireto ("ela lhe deu um presente");
%   os outros (me, te, se, nos, vos) servem aos dois.
% ---------------------------------------------------------------------

proclitico([], nenhum, _) -->
    [].
proclitico([Arvore], clitico(Forma, Caso), Pessoa) -->
    [Forma],
    { pronome_atono(Forma, Caso, Pessoa),
      arvore_do_clitico(Forma, Arvore) }.

% O pronome átono depois de um auxiliar, antes do verbo que ele rege
% ("vou te ligar"), ou pegado ao último verbo ("diga-me"). Entre
% os verbos, "o", "a", "os" e "as" não são o pronome, que ali vem pegado
% ("vou vê-lo"): "voltou a jantar" tem a preposição.
proclitico_depois_do_auxiliar([], Clitico, Clitico, _) -->
    [].
proclitico_depois_do_auxiliar([Arvore], nenhum, clitico(Forma, Caso), Pessoa) -->
    [Forma],
    { \+ memberchk(Forma, [o, a, os, as]),
      pronome_atono(Forma, Caso, Pessoa),
      arvore_do_clitico(Forma, Arvore) }.
% Pegado ao auxiliar, antes do verbo que ele rege: "pode-se dizer que
% ...", "deve-se notar" -> sv,[v,[pode] pro,[se] v,[dizer] ...].
proclitico_depois_do_auxiliar([Arvore], nenhum, clitico(Forma, Caso), Pessoa) -->
    [enclitico(Forma)],
    { pronome_atono(Forma, Caso, Pessoa),
      arvore_do_clitico(Forma, Arvore) }.

% O pronome pegado ao último verbo, que verbo//3 (acima) devolve à frase
% como enclitico(Forma): só se nenhum veio antes, e não
% com o futuro do subjuntivo ("fora" não é "for" + "a") nem com o
% particípio ("tinha-o visto", não "tinha visto-o").
encliticos(_, Clitico, Clitico, _, []) -->
    [].
encliticos(Tempo, nenhum, clitico(Forma, Caso), Pessoa, [Arvore]) -->
    [enclitico(Forma)],
    { Tempo \== fts,
      Tempo \== pp,
      pronome_atono(Forma, Caso, Pessoa),
      arvore_do_clitico(Forma, Arvore) }.

% pronome_atono(Forma, Caso, PessoaDoVerbo)
pronome_atono(Forma, Caso, Pessoa) :-
    palavra(Forma, _, pro, t(_, _, _, Caso0)),
    Caso0 == atono,
    caso_do_atono(Forma, Caso),
    (   Forma == se
    ->  Pessoa = 3
    ;   true
    ).

caso_do_atono(Forma, acusativo) :-
    memberchk(Forma, [o, a, os, as]), !.
caso_do_atono(Forma, dativo) :-
    memberchk(Forma, [lhe, lhes]), !.
caso_do_atono(_, _).

% Com um verbo de ligação, só o dativo de "parecer": "isso me parece
% bom".
clitico_com_ligacao(nenhum, _).
clitico_com_ligacao(clitico(Forma, Caso), parecer) :-
    Forma \== se,
    Caso = dativo.

% clitico_e_complementos(Clitico, Papel, Complementos): um pronome
% acusativo já é o objeto direto: nenhum SN depois do verbo, e só com um
% verbo que pode ter objeto (transitivo/1, de valencia.pl). Depois dos
% verbos com um SN por predicativo do objeto, o SN que vem logo depois
% do verbo é esse predicativo, no número do pronome ("considero-o um
% amigo", "nomeou-o embaixador"), ou um partitivo ("considerou-o um dos
% melhores"). Numa estrutura que dá ao predicativo um nó próprio
% (pred), o SN que vem do objeto não o teria, e não é lido assim.
clitico_e_complementos(clitico(Forma, Caso), pleno(Lema), Complementos) :-
    Caso == acusativo, !,
    transitivo(Lema),
    (   \+ ( member(SN, Complementos), functor(SN, sn, _) )
    ->  true
    ;   Complementos = [SN],
        predicativo_sn_do_pronome(Lema),
        predicativo_na_estrutura(Lema, SN, [], SN),  % sem nó próprio
        \+ ( nome_sozinho(SN, Nome), palavra(Nome, _, adj, _) ),  % o SADJ
        SN =.. [sn, Primeira|Resto],
        (   functor(Primeira, pro, _)
        ->  Resto = [sp(p(de), _)|_]           % "um dos melhores"
        ;   once(palavra(Forma, _, pro, t(_, Numero, _, _))),
            numero_do_sn(SN, Numero)
        )
    ).
clitico_e_complementos(_, _, _).

% Com o pronome acusativo por objeto e nada mais depois do verbo, o SADJ
% predicativo do objeto, que concorda com o pronome, e os adjuntos:
% "encontrou-o morto", "a notícia deixou-os preocupados" -> sv,[v,[deixou]
% pro,[os] sadj,[adj,[preocupados]]]. O predicativo entra no SV como o
% da estrutura (predicativo_na_estrutura/4).
predicativo_do_pronome(clitico(Forma, Caso), pleno(Lema), [], [],
                       [Complemento], Adjuntos) -->
    { Caso == acusativo,
      predicativo_adjetivo_do_pronome(Lema),
      once(palavra(Forma, _, pro, t(Genero, Numero, _, _))) },
    sadj(SADJ, Genero, Numero),
    adjuntos(sadj, Adjuntos),
    { predicativo_na_estrutura(Lema, SADJ, Adjuntos, Complemento) }.
predicativo_do_pronome(_, _, Complementos, Adjuntos, Complementos, Adjuntos) -->
    [].

predicativo_adjetivo_do_pronome(Lema) :-
    memberchk(Lema, [considerar, julgar, achar, deixar, tornar, manter,
                     encontrar, declarar]).

predicativo_sn_do_pronome(Lema) :-
    memberchk(Lema, [considerar, julgar, achar, chamar, eleger, reeleger,
                     nomear, designar, proclamar, declarar, tornar]).

% O número do SN pelo seu núcleo, um nome comum (o primeiro nome na
% árvore).
numero_do_sn(SN, Numero) :-
    sub_nome(SN, Forma), !,
    once(palavra(Forma, _, n, t(_, Numero, _, _))).

sub_nome(n(Forma), Forma) :-
    atom(Forma), !.
sub_nome(Arvore, Forma) :-
    compound(Arvore),
    Arvore =.. [_|Filhas],
    member(Filha, Filhas),
    compound(Filha),
    sub_nome(Filha, Forma), !.

% clitico_aceito(Clitico, Papel, Complementos): para as variantes de
% auxiliares, que conferem o pronome com o verbo principal depois de
% ler os complementos: o caso com o verbo de ligação e o acusativo sem
% objeto.
clitico_aceito(Clitico, Papel, Complementos) :-
    (   Papel = copula(Lema, _)
    ->  clitico_com_ligacao(Clitico, Lema)
    ;   true
    ),
    clitico_e_complementos(Clitico, Papel, Complementos).

% ---------------------------------------------------------------------
% O objeto direto (SN), talvez nenhum, só com um verbo que pode tê-lo
% (transitivo/1): "chegou o menino" tem o sujeito depois do verbo, e
% "chegaram o menino" nenhuma análise. "ir" não tem objeto direto: "foi
% um sucesso" é o verbo ser. Numa oração relativa de objeto ("o livro
% que eu li"), o objeto é a lacuna (relativas.pl) e não aparece.
% ---------------------------------------------------------------------

objeto_direto(_, [], verbo) -->
    [].
objeto_direto(Lema, [], verbo) -->
    { transitivo(Lema),
      lacuna_preenchida(objeto) }.
objeto_direto(Lema, [SN], sn) -->
    { Lema \== ir,
      transitivo(Lema) },
    sn(SN, _, objeto),
    { \+ nome_mal_lido(Lema, SN) }.
% Na relativa e na pergunta, o termo de "de" de precisar, gostar... vem
% à frente sem a preposição: "o que você precisa", "a roupa que ela
% gosta". A lacuna da relativa ou a da pergunta fica no lugar dele.
objeto_direto(Lema, [], verbo) -->
    { objeto_sem_preposicao(Lema),
      lacuna_preenchida(objeto) }.
objeto_direto(Lema, [sn(pro('<sn>'))], sn) -->
    { objeto_sem_preposicao(Lema) },
    ['<sn>'].

objeto_sem_preposicao(Lema) :-
    memberchk(Lema, [precisar, gostar, necessitar]).

% ---------------------------------------------------------------------
% Oração completiva com "que", depois de um verbo de dizer, pensar ou
% saber (e de "parece"): a oração inteira é filha do SV.
%
%   "eu acho que vai chover"
%       -> sv,[v,[acho] conj,[que] s,[sv,[v,[vai] v,[chover]]]]
%   "ela disse que o filme é bom"
%       -> sv,[v,[disse] conj,[que] s,[sn,[det,[o] n,[filme]] sv,[...]]]
% ---------------------------------------------------------------------

oracao_completiva(Lema, Oracao) -->
    { verbo_de_completiva(Lema, Modo) },
    [que],
    oracao_no_modo(Modo, Oracao).
% "que sim", "que não" em lugar da oração: "ele disse que não", "acho
% que sim" -> sv,[v,[acho] conj,[que] sadv,[adv,[sim]]]. Um verbo logo
% depois é o da oração ("disse que não vai").
oracao_completiva(Lema, sadv(adv(Forma))) -->
    { verbo_de_completiva(Lema, Modo),
      Modo \== subjuntivo },
    [que, Forma],
    { memberchk(Forma, [sim, não]) },
    sem_verbo_depois.

sem_verbo_depois(S, S) :-
    (   S = [Forma|_]
    ->  \+ palavra(Forma, _, v, _),
        \+ pronome_atono(Forma, _, _),
        \+ enclise(Forma, _, _)
    ;   true
    ).

verbo_de_objeto_e_infinitivo(Lema) :-
    memberchk(Lema, [ver, ouvir, sentir, deixar, mandar, fazer, observar]).

% Os verbos que têm por complemento uma pergunta com "se".
verbo_de_pergunta_com_se(Lema) :-
    memberchk(Lema, [saber, perguntar, verificar, decidir, avaliar, discutir,
                     indagar, questionar, investigar, ver, descobrir, definir,
                     analisar, estudar, dizer, informar, confirmar, explicar,
                     esclarecer, revelar, entender, ignorar, averiguar,
                     conferir, examinar, prever, adiantar, responder]).

oracao_no_modo(indicativo, Oracao) -->
    oracao(Oracao, _).
oracao_no_modo(subjuntivo, Oracao) -->
    oracao(Oracao, tempos(_, [prs, pis])).
oracao_no_modo(os_dois, Oracao) -->
    oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni, prs, pis])).

% verbo_de_completiva(Lema, Modo): o modo da oração com "que" depois
% do verbo. Os de vontade, pedido, ordem, dúvida e receio pedem o
% subjuntivo ("quero que ele venha", não "quero que ele vem"); os de
% dizer e saber, o indicativo; os de suposição aceitam os dois ("suspeita
% que o golfinho morreu", "suspeita que o golfinho tenha morrido").
verbo_de_completiva(Lema, indicativo) :-
    memberchk(Lema, [achar, pensar, dizer, saber, falar, ver, sentir,
                     perceber, lembrar, esquecer, sonhar, contar, prometer,
                     garantir, afirmar, responder, ouvir, descobrir, notar,
                     explicar, avisar, mostrar, entender, compreender, jurar,
                     confessar, anunciar, revelar, declarar, informar,
                     comunicar, reconhecer, constatar, concluir, comentar,
                     alegar, argumentar, ressaltar, destacar, acrescentar,
                     observar, assegurar, demonstrar, provar, indicar,
                     verificar, confirmar, denunciar, prever, repetir,
                     insistir, escrever,
                     ler, aprender, decidir, avaliar, frisar,
                     salientar, enfatizar, sublinhar, sustentar, reiterar,
                     advertir, alertar, apontar, divulgar, noticiar,
                     relatar, registrar, esclarecer, adiantar, ponderar,
                     julgar, sinalizar, deduzir, concordar, projetar,
                     reclamar, contestar, rebater, desmentir, insinuar]).
verbo_de_completiva(Lema, subjuntivo) :-
    memberchk(Lema, [querer, pedir, exigir, desejar, preferir, mandar,
                     permitir, proibir, sugerir, recomendar, aconselhar,
                     ordenar, impedir, evitar, duvidar, lamentar, temer,
                     precisar, negar, pretender, implorar, solicitar,
                     determinar, aceitar, propor, cobrar, reivindicar,
                     autorizar, aguardar]).
verbo_de_completiva(Lema, os_dois) :-
    memberchk(Lema, [acreditar, esperar, imaginar, suspeitar, supor,
                     admitir, crer, desconfiar, considerar, calcular,
                     estimar, defender, significar, implicar]).

% ---------------------------------------------------------------------
% Depois do verbo: depois_do_verbo(Papel, Genero, Numero, Complementos,
% Adjuntos)//, o que o último verbo do grupo pede (Papel, de
% grupo_verbal.pl ou da variante), separado em complementos e adjuntos.
% É lembrado (memoria.pl): a regra é depois_do_verbo_lido//5.
% A oração com "que" e o predicativo do verbo de ligação são iguais em
% todas as estruturas; o que segue um verbo pleno e o lugar do
% predicativo são ganchos de cada estrutura de SV:
%   depois_do_verbo_pleno(Lema, Genero, Numero, Complementos, Adjuntos)//
%   predicativo_na_estrutura(Lema, Predicativo, Adjuntos, Complemento)
% Um adjunto entre o verbo e o complemento (adverbio_intercalado//1,
% mais abaixo) vem primeiro na lista dos complementos, no seu lugar.
%
%   "eu acho que vai chover" -> complementos [conj,[que] s,[...]]
%   "sei onde ele mora"      -> complementos [s,[sadv,[adv,[onde]] ...]]
%                               (pergunta_indireta//2, interrogativas.pl)
%   "parece que vai chover"  -> complementos [conj,[que] s,[...]]
%   "ela está cansada"       -> complementos [sadj,[adj,[cansada]]]
% ---------------------------------------------------------------------

depois_do_verbo_lido(Papel, Genero, Numero, Complementos, Adjuntos) -->
    complementos_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos).
depois_do_verbo_lido(Papel, Genero, Numero, [Intercalado|Complementos], Adjuntos) -->
    adverbio_intercalado(Intercalado),
    complementos_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos),
    { complemento_depois_do_intercalado(Papel, Intercalado, Complementos) },
    sem_verbo_depois_do_objeto(Intercalado, Complementos, Adjuntos).
% Entre o verbo de ligação e o SADJ predicativo, uma locução com
% preposição ("é de facto grave", "é no entanto complexo") ou um SP cujo
% último nome não poderia levar o adjetivo ("está neste momento parada",
% "são na sua maior parte acústicos", "é por isso importante"); um SADJ
% que concorda com esse nome fica com ele.
depois_do_verbo_lido(copula(Lema, Tempo), Genero, Numero, [SP, Complemento], []) -->
    sp(SP, _),
    { SP = sp(_, Termo),
      functor(Termo, sn, _),
      \+ tem_lacuna(SP) },                   % a lacuna de uma pergunta
    \+ \+ sadj(_, Genero, Numero),
    complementos_do_verbo(copula(Lema, Tempo), Genero, Numero, [Complemento], []),
    { sintagma_do_complemento(Complemento, SADJ),
      functor(SADJ, sadj, _),
      sp_antes_do_predicativo(SP, SADJ) }.

sp_antes_do_predicativo(SP, SADJ) :-
    (   locucao_de_sp(SP)
    ->  true
    ;   \+ ( nome_mais_a_direita(SP, Nome),
              palavra(Nome, _, n, t(Genero, Numero, _, _)),
              nucleo_do_sintagma(SADJ, adj(Adjetivo)),
              palavra(Adjetivo, _, adj, t(Genero, Numero, _, _)) )
    ).

% O SN depois de um SP, logo antes de um verbo, é o sujeito dele, da
% oração seguinte ("se você bate nele o revide vem forte"), não o objeto.
sem_verbo_depois_do_objeto(sp(_, Termo), [_], [], S, S) :-
    \+ functor(Termo, sadv, _),
    S = [Palavra|_],
    palavra(Palavra, _, v, _), !,
    fail.
sem_verbo_depois_do_objeto(_, _, _, S, S).

complementos_do_verbo(pleno(Lema), _, _, [conj(que), Oracao], Adjuntos) -->
    oracao_completiva(Lema, Oracao),
    adjuntos(sp, Adjuntos).
% O verbo de dizer com a pessoa a quem se diz antes da oração: "o
% ministro disse à folha que vai sair" -> sv,[v,[disse] sp,[p,[a]
% sn,[...]] conj,[que] s,[...]] (o SP também pode ter a relativa).
complementos_do_verbo(pleno(Lema), _, _, [SP, conj(que), Oracao], Adjuntos) -->
    { verbo_de_dizer(Lema) },
    sp(SP, a),
    oracao_completiva(Lema, Oracao),
    adjuntos(sp, Adjuntos).
complementos_do_verbo(pleno(Lema), _, _, [Pergunta], []) -->
    pergunta_indireta(Lema, Pergunta).
% Os verbos de percepção e os causativos com o objeto e o infinitivo de
% que ele é o sujeito: "vi o menino jogar bola" -> sv,[v,[vi]
% sn,[det,[o] n,[menino]] sv,[v,[jogar] sn,[n,[bola]]]], "deixou os
% filhos saírem". O objeto tem determinante ou é um pronome.
complementos_do_verbo(pleno(Lema), _, _, [SN, SV], []) -->
    { verbo_de_objeto_e_infinitivo(Lema) },
    sn(SN, _, objeto),
    { SN =.. [sn, Primeira|_],
      functor(Primeira, Rotulo, _),
      memberchk(Rotulo, [det, pro]) },
    sv_infinitivo(SV),
    { \+ ( SV = sv(v(Forma)), palavra(Forma, _, n, _) ) }.
% A pergunta indireta com "se": "ele não sabe se vai ficar" ->
% sv,[adv,[não] v,[sabe] conj,[se] s,[sv,[v,[vai] v,[ficar]]]].
complementos_do_verbo(pleno(Lema), _, _, [conj(se), Oracao], []) -->
    { verbo_de_pergunta_com_se(Lema) },
    [se],
    oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni, inf])).
% "fazer com que" e o subjuntivo: "isso faz com que os preços subam" ->
% sv,[v,[faz] sp,[p,[com] conj,[que] s,[...]]].
complementos_do_verbo(pleno(fazer), _, _, [sp(p(com), conj(que), Oracao)], Adjuntos) -->
    [com, que],
    oracao(Oracao, tempos(_, [prs, pis])),
    adjuntos(sp, Adjuntos).
% "ser de que": "a expectativa é de que a inflação caia" ->
% sv,[vl,[é] sp,[p,[de] conj,[que] s,[...]]].
complementos_do_verbo(copula(ser, _), _, _, [Complemento], []) -->
    [de, que],
    oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni, prs, pis])),
    { predicativo_na_estrutura(ser, sp(p(de), conj(que), Oracao), [],
                               Complemento) }.
complementos_do_verbo(copula(parecer, _), _, _, [conj(que), Oracao], []) -->
    [que],
    oracao(Oracao, _).
% "ser" com um infinitivo ou uma oração com "que" por predicativo: "o
% objetivo é reduzir os custos", "o problema é que ninguém sabe", "o
% importante é que todos participem" (no indicativo ou no subjuntivo). As
% formas de ser que também são de ir ("foi", "fosse") não levam o
% infinitivo ("foi comprar pão" é o verbo ir); um infinitivo sozinho que
% também é nome ("é jantar") é o SN. Os adjuntos do fim ficam com o
% infinitivo ou com a oração.
complementos_do_verbo(copula(ser, Tempo), _, _, [Complemento], []) -->
    { predicativo_preposicional(ser, Tempo) },
    sv_infinitivo(SV),
    { \+ ( SV = sv(v(Forma)), palavra(Forma, _, n, _) ),
      predicativo_na_estrutura(ser, SV, [], Complemento) }.
complementos_do_verbo(copula(ser, _), _, _, [conj(que), Oracao], []) -->
    [que],
    oracao_no_modo(os_dois, Oracao).
% "estar prestes a" e o infinitivo, que leva os adjuntos do fim, como
% depois de "ser": "a obra está prestes a terminar" (sadv_com_infinitivo//1).
complementos_do_verbo(copula(estar, _), _, _, [Complemento], []) -->
    sadv_com_infinitivo(SADV),
    { predicativo_na_estrutura(estar, SADV, [], Complemento) }.
complementos_do_verbo(pleno(Lema), Genero, Numero, Complementos, Adjuntos) -->
    depois_do_verbo_pleno(Lema, Genero, Numero, Complementos, Adjuntos).
complementos_do_verbo(copula(Lema, Tempo), Genero, Numero, [Complemento], Adjuntos) -->
    predicativo(Lema, Tempo, Genero, Numero, Predicativo, Anterior),
    adjuntos(Anterior, Adjuntos),
    { predicativo_na_estrutura(Lema, Predicativo, Adjuntos, Complemento) }.
% O particípio dos verbos com predicativo do objeto (considerar, eleger,
% nomear, declarar...), depois de "ser", leva esse predicativo, que
% concorda com o sujeito: um SN, com ou sem determinante, ou um SADJ
% ("foi eleito presidente da câmara", "foi considerado o maior
% especialista", "foram consideradas fundamentais"). Os dois são filhos
% do SV, como o objeto e o seu predicativo na voz ativa.
%
%   "ela foi eleita presidente"
%       -> sv,[vl,[foi] sadj,[adj,[eleita]] sn,[n,[presidente]]]
complementos_do_verbo(copula(ser, _), Genero, Numero, [Complemento, Segundo], Adjuntos) -->
    \+ \+ participio_com_predicativo(_, Genero, Numero),
    sadj_simples(SADJ, Genero, Numero),
    { nucleo_do_sintagma(SADJ, adj(Forma)),
      once(participio_com_predicativo(Forma, Genero, Numero, Tipos)) },
    predicativo_do_participio(Tipos, Genero, Numero, Predicativo, Anterior),
    adjuntos(Anterior, Adjuntos),
    { predicativo_na_estrutura(ser, SADJ, [], Complemento),
      predicativo_na_estrutura(ser, Predicativo, Adjuntos, Segundo) }.

% ---------------------------------------------------------------------
% Um adjunto entre o verbo e o complemento: um advérbio ("ela tem também
% dois irmãos"), uma locução com advérbio ("é de longe o melhor") ou um
% SN de tempo ("estarão esta noite em casa"). Só quando um complemento
% vem depois (sem ele, é um adjunto como os outros): o objeto, o
% predicativo ou a oração com "que"; depois de um verbo pleno, não um SP,
% que é adjunto ou, nas variantes de valência, complemento com o seu
% próprio advérbio; não um pronome sozinho ("embora fosse tarde eles
% continuaram": "eles" é o sujeito da outra oração); depois de um SN de
% tempo, não um adjetivo ("tocou a noite toda"). Os advérbios de grau
% ("tem muito dinheiro") e os de foco ("viu só o fim") ficam com o SN
% que vem depois; depois de "ser", um adjunto antes de "que" é o realce
% da clivagem ("foi ontem que ela chegou", s.pl); a lacuna de uma pergunta ("onde fica a farmácia") é o
% adjunto do fim, não vem aqui.
% ---------------------------------------------------------------------

adverbio_intercalado(SADV) -->
    sadv(SADV),
    { adverbio_sozinho(SADV, Forma),
      \+ foco(Forma),
      \+ interrogativa(Forma),
      \+ lacuna(Forma, _, _, _) },
    grau_que_nao_fica_com_o_sn(Forma),
    \+ gradua_o_adjetivo_seguinte(Forma).

% Também um SP com um SN, quando o objeto tem determinante ("colocou na
% mesa o livro", "anunciou em brasília um pacote de medidas"): o SN
% pesado vem depois do SP.
adverbio_intercalado(SP) -->
    sp(SP, _),
    (   { SP = sp(_, Termo), functor(Termo, sadv, _) }
    ;   { SP = sp(_, Termo), functor(Termo, sn, _) },
        \+ \+ determinante_seguinte
    ).
adverbio_intercalado(SN) -->
    sn(SN, _, adjunto).

% Um advérbio de grau que não é também determinante ("bem") fica entre o
% verbo e um objeto com determinante, que ele não pode graduar: "levantar
% bem o joelho" -> sv,[v,[levantar] sadv,[adv,[bem]] sn,[det,[o] ...]].
grau_que_nao_fica_com_o_sn(Forma) -->
    (   { \+ palavra(Forma, _, preadv, _) }
    ->  []
    ;   { \+ palavra(Forma, _, det, _) },
        \+ \+ determinante_seguinte
    ).

% Um advérbio em -mente logo antes de um adjetivo ou particípio o gradua:
% "fiquei totalmente nua" -> sv,[vl,[fiquei] sadj,[adv,[totalmente]
% adj,[nua]]], sem outra análise com o advérbio como adjunto do verbo.
gradua_o_adjetivo_seguinte(Forma) -->
    { termina(Forma, mente) },
    [Seguinte],
    { (   palavra(Seguinte, _, adj, _)
      ->  true
      ;   palavra(Seguinte, _, v, t(_, _, _, pp))
      ) }.

complemento_depois_do_intercalado(Papel, Intercalado, [Complemento|_]) :-
    \+ ( Papel = copula(ser, _), Complemento == conj(que) ),
    sintagma_do_complemento(Complemento, Primeiro),
    \+ ( Papel = pleno(_), functor(Primeiro, sp, _) ),
    \+ Primeiro = sn(pro(_)),
    \+ ( functor(Intercalado, sn, _), functor(Primeiro, sadj, _) ),
    objeto_depois_do_sp(Papel, Intercalado, Primeiro).

% Depois de um SP que não é uma locução com advérbio, só o objeto com
% determinante de um verbo pleno.
objeto_depois_do_sp(Papel, sp(_, Termo), Complemento) :-
    \+ functor(Termo, sadv, _), !,
    Papel = pleno(_),
    Complemento =.. [sn, Primeira|_],
    functor(Primeira, det, _).
objeto_depois_do_sp(_, _, _).

% O sintagma de um complemento, também dentro do nó do predicativo
% (pred, em gram_sv03).
sintagma_do_complemento(pred(Sintagma), Sintagma) :- !.
sintagma_do_complemento(Sintagma, Sintagma).

% Um nome sozinho como objeto não é:
%   - uma forma que também é infinitivo, depois de um verbo que rege
%     infinitivo ("quero jantar"), nem quando abre o SN sem determinante
%     ("teme ser condenado" não tem o nome "ser");
%   - uma forma que também é adjetivo, depois de um verbo que pode ser de
%     ligação ("ficou doente": o predicativo).
nome_mal_lido(Lema, SN) :-
    SN =.. [sn, Primeira|_],
    (   Primeira = n(Forma)
    ->  true
    ;   nome_sozinho(SN, Forma)
    ),
    auxiliar(Lema, inf),
    palavra(Forma, _, v, t(_, _, _, inf)).
nome_mal_lido(Lema, SN) :-
    nome_sozinho(SN, Forma),
    copula(Lema),
    palavra(Forma, _, adj, _).
%   - "ser" ou "estar" sem determinante, seguido de um particípio, que
%     é o verbo ("pode ser condenado" não é o imperativo de podar com o
%     objeto "ser condenado");
nome_mal_lido(_, SN) :-
    SN =.. [sn, n(_)|_],
    ser_lido_como_nome(SN).
%   - um objeto que acaba num aposto com artigo, depois de um verbo que
%     tem um SN por predicativo do objeto: em "elegeram pedro o
%     presidente do partido", o SN com artigo é o predicativo.
nome_mal_lido(Lema, SN) :-
    SN =.. [sn|Filhas],
    \+ memberchk(conj(_), Filhas),
    last(Filhas, Aposto),
    Aposto =.. [sn, Primeira|_],
    functor(Primeira, det, _),
    memberchk(Lema, [considerar, julgar, achar, chamar, eleger, nomear,
                     tornar, reeleger, proclamar, declarar]).
% "ser" e "estar" seguidos de um particípio são o verbo, não o nome: "ao
% ser vaiado", "por ser eleito" (mas "o ser humano" é o nome).
ser_lido_como_nome(SN) :-
    SN =.. [sn|Filhas],
    (   Filhas = [det(_), n(Forma), SADJ|_]
    ;   Filhas = [n(Forma), SADJ|_]
    ),
    memberchk(Forma, [ser, estar]),
    nucleo_do_sintagma(SADJ, adj(Adjetivo)),
    palavra(Adjetivo, _, v, t(_, _, _, pp)), !.

% Um termo de preposição sem determinante que abre com uma forma que
% também é infinitivo é o infinitivo: "antes de jantar", "além de ser
% caro".
infinitivo_lido_como_nome(SN) :-
    SN =.. [sn, n(Forma)|_],
    palavra(Forma, _, v, t(_, _, _, inf)), !.

% Um SN que é só um nome: sn(n(água)), ou sn(n_bar(n(água))) numa
% variante com níveis intermediários.
nome_sozinho(Sintagma, Forma) :-
    Sintagma =.. [_, Filha],
    (   Filha = n(Forma), atom(Forma)
    ->  true
    ;   compound(Filha),
        nome_sozinho(Filha, Forma)
    ).

% Um adjetivo que também é nome ("inglês", "doente") ou advérbio
% ("rápido") não é lido aqui como predicativo: "eu estudo inglês". Depois
% de ter e haver, um particípio é o verbo principal de um tempo composto,
% nunca um predicativo: "ele tinha comido" tem uma só análise.
predicativo_do_sujeito([], Lema, Genero, Numero, [SADJ], _, sadj) -->
    { \+ copula(Lema), Lema \== ir, Lema \== ter, Lema \== haver },
    sadj(SADJ, Genero, Numero),
    { nucleo_do_sintagma(SADJ, adj(Forma)),
      \+ palavra(Forma, _, n, _),
      \+ adjetivo_adverbial(Forma) }.
predicativo_do_sujeito(_, _, _, _, [], Anterior, Anterior) -->
    [].

% O núcleo é a última filha, ou o núcleo dela quando é um sintagma (o
% último de uma coordenação). Um SP não conta: é o complemento que vem
% depois do núcleo numa variante em X-barra ("cheio de água").
nucleo_do_sintagma(Sintagma, Nucleo) :-
    Sintagma =.. [_|Filhas],
    exclude(sintagma_preposicional, Filhas, Candidatas),
    last(Candidatas, Ultima),
    (   Ultima =.. [_, Palavra], atom(Palavra)
    ->  Nucleo = Ultima
    ;   nucleo_do_sintagma(Ultima, Nucleo)
    ).

sintagma_preposicional(sp(_, _)).

% O particípio seguinte, de um verbo com predicativo do objeto, e os
% predicativos que ele leva: sn e sadj. Um fato por verbo.
participio_com_predicativo(Forma, Genero, Numero) -->
    [Forma],
    { atom(Forma),                    % numa frase incompleta, ainda por vir
      participio_com_predicativo(Forma, Genero, Numero, _) }.

participio_com_predicativo(Forma, Genero, Numero, Tipos) :-
    (   palavra(Forma, Lema, v, t(Genero, Numero, _, pp))
    ;   palavra(Forma, Adjetivo, adj, t(Genero, Numero, _, _)),
        participio_so_adjetivo(Adjetivo, Lema)
    ),
    predicativo_do_participio(Lema, Tipos).

% O dicionário só conhece "eleita" e "eleitas" como o adjetivo.
participio_so_adjetivo(eleito, eleger).

predicativo_do_participio(considerar, [sn, sadj]).
predicativo_do_participio(julgar, [sn, sadj]).
predicativo_do_participio(declarar, [sn, sadj]).
predicativo_do_participio(encontrar, [sadj]).
predicativo_do_participio(eleger, [sn]).
predicativo_do_participio(reeleger, [sn]).
predicativo_do_participio(nomear, [sn]).
predicativo_do_participio(designar, [sn]).
predicativo_do_participio(proclamar, [sn]).
predicativo_do_participio(chamar, [sn]).
predicativo_do_participio(escolher, [sn]).

% O SN predicativo tem o número do sujeito ("foram eleitos deputados").
predicativo_do_participio(Tipos, _, Numero, SN, sn) -->
    { memberchk(sn, Tipos) },
    sn(SN, c(_, Numero, _), predicativo).
predicativo_do_participio(Tipos, Genero, Numero, SADJ, sadj) -->
    { memberchk(sadj, Tipos) },
    sadj(SADJ, Genero, Numero).

% ---------------------------------------------------------------------
% Predicativo do sujeito, depois do verbo de ligação: um SADJ que
% concorda com o sujeito, um SN, um SP ou um SADV, conforme o verbo.
%
%   "eles estavam cansados" -> sv,[vl,[estavam] sadj,[adj,[cansados]]]
%   "o gato está na cozinha" -> sv,[vl,[está] sp,[p,[em] sn,[det,[a] n,[cozinha]]]]
%   "a reunião será na sala" -> sv,[vl,[será] sp,[p,[em] sn,[det,[a] n,[sala]]]]
%
% Depois de ser, o SP predicativo abre com de, para, com, sem, contra ou
% em (o lugar ou o tempo de um evento: "o jogo é no sábado"); "a" seria
% também o artigo ("é a casa").
%
% Depois de ser, o possessivo sozinho é pronome e concorda com o sujeito:
% "o livro é meu" -> sv,[vl,[é] sn,[pro,[meu]]].
%
% As formas de ser que também são de ir (foi, fosse, for...) não levam
% SP nem SADV como predicativo: "foi à escola" é o verbo ir. Um advérbio
% que também é adjetivo ("é alto") é lido como adjetivo.
% ---------------------------------------------------------------------

predicativo(_, _, Genero, Numero, SADJ, sadj) -->
    sadj(SADJ, Genero, Numero).
predicativo(Lema, _, _, _, SN, sn) -->
    { memberchk(Lema, [ser, parecer, continuar, permanecer, 'tornar-se']) },
    sn(SN, _, predicativo).
predicativo(ser, _, Genero, Numero, sn(pro(Forma)), sn) -->
    [Forma],
    { possessivo(Forma, _, Genero, Numero) }.
predicativo(Lema, Tempo, _, _, SP, sp) -->
    { predicativo_preposicional(Lema, Tempo) },
    sp(SP, Preposicao),
    { (   Lema == estar
      ->  true
      ;   memberchk(Preposicao, [de, para, com, sem, contra, em])
      ) }.
predicativo(Lema, Tempo, _, _, SADV, Tipo) -->
    { predicativo_preposicional(Lema, Tempo) },
    sadv(SADV),
    { nucleo_do_sintagma(SADV, adv(Forma)),
      \+ palavra(Forma, _, adj, _),
      tipo_do_sadv(SADV, Tipo) }.

predicativo_preposicional(estar, _).
predicativo_preposicional(ser, Tempo) :-
    \+ memberchk(Tempo, [ifi, pmp, pis, fts]).

% ---------------------------------------------------------------------
% Adjuntos depois do verbo, do objeto ou do predicativo: SPs, SADVs e
% SNs de tempo ("todos os dias", "esta semana").
% Um SP com "de" logo depois de um SN (ou de um SP, que acaba num SN)
% pertence a esse SN ("comeu o bolo de chocolate"). Um advérbio de grau
% sozinho não é seguido de outro SADV que ele poderia graduar: "muito
% bem" é um SADV só, mas "choveu muito hoje" tem dois.
%
%   "comeu a maçã na cozinha ontem"
%       -> sv,[v,[comeu] sn,[...] sp,[p,[em] ...] sadv,[adv,[ontem]]]
%   "ele lê o jornal todos os dias"
%       -> sv,[v,[lê] sn,[det,[o] n,[jornal]] sn,[det,[todos] det,[os] n,[dias]]]
% "há" (ou "havia") com um SN de tempo diz quanto tempo passou; é um SV
% adjunto, com o verbo impessoal e o SN:
%   "moro aqui há dez anos"
%       -> sv,[v,[moro] sadv,[adv,[aqui]] sv,[v,[há] sn,[det,[dez] n,[anos]]]]
% ---------------------------------------------------------------------

adjuntos_lidos(_, []) -->
    [].
adjuntos_lidos(Anterior, [SP|Adjuntos]) -->
    \+ locucao_conjuntiva,
    sp(SP, Preposicao),
    { (   Preposicao == de
      ->  \+ memberchk(Anterior, [sn, sp])
      ;   true
      ),
      \+ ( SP = sp(_, SN), ser_lido_como_nome(SN) ) },
    adjuntos(sp, Adjuntos).
adjuntos_lidos(Anterior, [SADV|Adjuntos]) -->
    \+ assim_correlativo,
    sadv(SADV),
    { (   Anterior \== sadv_de_grau
      ->  true
      ;   nucleo_do_sintagma(SADV, Nucleo),
          \+ grau_possivel([grau], Nucleo)
      ),
      tipo_do_sadv(SADV, Tipo) },
    adjuntos(Tipo, Adjuntos).
adjuntos_lidos(_, [SN|Adjuntos]) -->
    sn(SN, _, adjunto),
    adjuntos(sn, Adjuntos).
% A condição sem o verbo antes de outro adjunto ("venceria se possível
% de forma arrasadora"); no fim, é a oração adverbial da oração.
adjuntos_lidos(_, [Oracao|Adjuntos]) -->
    condicao_sem_verbo(Oracao),
    adjuntos(sadv, Adjuntos),
    { Adjuntos = [_|_] }.
adjuntos_lidos(_, [SP|Adjuntos]) -->
    ao_infinitivo(SP),
    adjuntos(sp, Adjuntos).
adjuntos_lidos(_, [sv(v(Forma), SN)|Adjuntos]) -->
    [Forma],
    { once(( palavra(Forma, haver, v, t(_, sg, 3, Tempo)),
             memberchk(Tempo, [pri, pii]) )) },
    sn_simples(SN, _, objeto),
    { duracao(SN) },
    adjuntos(sn, Adjuntos).

% "assim" que abre a correlativa de dois SPs ("assim na terra como no
% céu", sp.pl) não é também o advérbio, com "como" depois do primeiro SP.
assim_correlativo(Palavras, Palavras) :-
    nonvar(Palavras),
    Palavras = [assim|_],
    phrase(sp(sp(conj(assim), _, _, _), _), Palavras, _), !.

% Um SN que mede o tempo: determinante e nome de tempo ("dez anos",
% "muito tempo"); também, com um numeral ou um quantificador, o que se
% conta no esporte e na política ("não vence há cinco jogos", "governa
% há duas décadas").
duracao(SN) :-
    SN =.. [sn, Determinante|_],
    functor(Determinante, det, _),
    sub_termo(n(Forma), SN),
    atom(Forma),
    palavra(Forma, Lema, n, _),
    (   Lema == tempo
    ->  true
    ;   nome_de_tempo(Lema)
    ->  true
    ;   memberchk(Lema, [jogo, partida, rodada, temporada, década, mandato]),
        Determinante = det(Quantos),
        quantidade_de_tempo(Quantos)
    ), !.

tipo_do_sadv(sadv(adv(Forma)), sadv_de_grau) :-
    palavra(Forma, _, preadv, _), !.
tipo_do_sadv(_, sadv).
